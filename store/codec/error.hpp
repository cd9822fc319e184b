#pragma once

// The one error type of the store. Every fallible store operation returns its
// result or one `Error`; nothing in the store throws. Each variant has a fixed
// message: English for technical failures, German sentences for what the user
// is meant to read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelora::store {

// The variants, in declaration order. Their messages live in error.cpp.
enum class ErrorCode : std::uint16_t {
  // Store, enrolment, schema and encodings
  Sqlite,
  Migration,
  IntegrityCheck,
  SchemaTooNew,
  NotEnrolled,
  AlreadyEnrolled,
  DeviceCannotActivate,
  MainProcessStays,
  ServerOnly,
  TenantMismatch,
  UnknownCase,
  CaseExists,
  UnknownDefinition,
  DefinitionInvalid,
  DefinitionVersionExists,
  Engine,
  Encoding,
  // Branches and companies
  EmptyName,
  DuplicateName,
  UnknownBranch,
  ShortNameTooLong,
  UnknownCompany,
  DuplicateCompanyName,
  LastActiveCompany,
  CompanyInactive,
  CompanyRequired,
  BranchHasCases,
  BranchRequired,
  CaseFirmFixed,
  InvoiceFirmChanged,
  PatternTaken,
  NumberTaken,
  // Vehicles
  EmptyVehicleName,
  EmptyPlate,
  DuplicateVehicleName,
  DuplicatePlate,
  UnknownVehicle,
  UnknownWorkshop,
  InvalidTuevYear,
  // Rooms and cooling places
  EmptyRoomName,
  DuplicateRoomName,
  NoPlaces,
  NoRoomOwner,
  UnknownRoom,
  PlaceInUse,
  InvalidCoolingLayout,
  RoomInUse,
  InvalidFirstNumber,
  RemovedBeforeStored,
  // Carriers
  EmptyCarrierName,
  DuplicateCarrierName,
  UnknownCarrier,
  // Parish offices, clergy and cemetery offices
  EmptyParishOfficeName,
  MissingConfession,
  UnknownConfession,
  ParishTownTaken,
  UnknownParishOffice,
  EmptyClergyName,
  UnknownClergy,
  EmptyCemeteryOfficeName,
  MissingCemeteryOfficeMode,
  MissingCemeteryRequestAddress,
  UnknownCemeteryOffice,
  UnknownCemetery,
  InvalidMobile,
  // Vehicle kinds
  EmptyVehicleKindName,
  DuplicateVehicleKindName,
  UnknownVehicleKind,
  InvalidCoffins,
  UnknownVehicleUse,
  RetiredCarrierDefault,
  // Locations, location kinds and place features
  EmptyLocationName,
  DuplicateLocationName,
  UnknownLocation,
  EmptyLocationKindName,
  DuplicateLocationKindName,
  EmptyLocationKindKey,
  UnknownLocationKind,
  RetiredLocationKind,
  BuiltinLocationKindCategory,
  UnknownMapCategory,
  EmptyFeatureLabel,
  DuplicateFeatureLabel,
  FeatureWithoutOptions,
  EmptyFeatureOption,
  DuplicateFeatureOption,
  TooManyFeatures,
  WrongFeatureValue,
  UnknownFeatureOption,
  // Own fields and task series
  UnknownOwnFieldRecord,
  UnknownTaskSeries,
  InvalidSeriesStart,
  InvalidSeriesEnd,
  SeriesEndsBeforeStart,
  // Grave kinds
  EmptyGraveKindName,
  DuplicateGraveKind,
  NegativeGravePrice,
  UnknownGraveKind,
  GraveKindNotInCatalogue,
  RetiredGraveKind,
  UnknownGraveFuneralKind,
  // Place works, jurisdictions and place rules
  EmptyWorkLabel,
  DuplicateWorkLabel,
  UnknownPlaceWork,
  DuplicatePlaceWork,
  UnknownWorkPlace,
  TooManyJurisdictionEntries,
  WrongJurisdictionEntry,
  DuplicateJurisdictionEntry,
  PlaceTimes,
  PlaceRota,
  PlaceAreas,
  TransferPricing,
  TransferProductUnfit,
  RotaOfItself,
  CemeteryRules,
  CremationChain,
  GroupOfItself,
  UnknownGroupLead,
  GroupLeadInGroup,
  GroupLeadHasMembers,
  UnknownWayPlace,
  // Staff
  UnknownStaff,
  InvalidShiftPlan,
  RetiredStaff,
  // Product categories, activities and input
  EmptyCategoryName,
  DuplicateCategoryName,
  EmptyCategoryKey,
  EmptyActivityName,
  DuplicateActivityName,
  EmptyActivityKey,
  UnknownActivity,
  RetiredActivity,
  EmptyTaskTypeName,
  InvalidInput,
  // Roles
  RoleFixed,
  RoleInUse,
  LastInhaber,
  UnknownRole,
  // Task types and appointment types
  DuplicateTaskTypeName,
  EmptyTaskTypeKey,
  UnknownTaskType,
  EmptyTaskTitle,
  EmptyAppointmentTypeName,
  DuplicateAppointmentTypeName,
  EmptyAppointmentTypeKey,
  UnknownAppointmentType,
  InvalidAppointmentTypeMinutes,
  InvalidAppointmentTypeBuffer,
  UnknownAppointmentTypeColor,
  // Appointments, seats and tasks
  UnknownAppointment,
  EmptyAppointmentTitle,
  AppointmentTitleTooLong,
  UnknownAppointmentSeat,
  UnknownSeatRequest,
  NotOnSeatRequestTermin,
  SeatPersonTwice,
  TooManyAppointmentHelpers,
  UnknownFlowTermin,
  AppointmentCancelled,
  RetiredAppointmentType,
  AppointmentNeedsCase,
  AppointmentStaffRetired,
  InvalidTaskDue,
  TaskOfCaseAndVehicle,
  RetiredVehicleTask,
  InvalidAppointment,
  InvalidAppointmentMinutes,
  UnknownTask,
  // Rights
  Forbidden,
  ForAllFirms,
  // Stock and free tasks
  StockRefused,
  NotFreeTask,
  NotEditable,
  DueFromProcess,
  DueFromTuev,
  DueFromInvoice,
  // Visibility, notes, identity cards, case trash and deletion
  NoInvoiceViewer,
  AssigneeSeesNoCase,
  NoteTooLong,
  IdCardConsentIncomplete,
  IdCardOfDeceased,
  AttachmentHintUnknown,
  AttachmentHintWithoutDocument,
  CaseTrashed,
  CaseArchived,
  CaseNotTrashed,
  CasePurged,
  CaseDeleteBlocked,
  TrashReasonMissing,
  TrashReasonTooLong,
  CardBinding,
  LastBranchStays,
  DeleteSelf,
  DeleteInhaber,
  UnknownItem,
  InUse,
  TestDataNothingChosen,
  TestDataNumbersInUse,
  // Task rules, dependencies, contacts and messages
  RetiredTaskType,
  TypeFixedOnceSent,
  StepTaskByStep,
  TaskNotApplicable,
  DependencyUnmet,
  DependencyWarning,
  TaskDone,
  ClosedByRule,
  UnknownTaskTypeKind,
  MissingSubject,
  ManualTaskTypeSends,
  InvalidTaskTypeHours,
  InvalidTuevDays,
  InvalidInvoiceOverdueDays,
  InvoiceTriggerManualOnly,
  InvoiceTriggerNoNudges,
  UnknownTaskTypeSubject,
  TuevOnlyForVehicles,
  InvoiceDaysOnlyForInvoices,
  InvoiceTypeNeedsDays,
  NoContactWithoutSubject,
  InvoiceTypeCalls,
  TaskTypeSubjectInUse,
  TaskTypeOtherSubject,
  InvalidEmail,
  InvalidPhone,
  UnknownSalutation,
  InvalidWebsite,
  TooManyContacts,
  TooManyRecipients,
  HeldByLock,
  TaskSendsNothing,
  MissingRecipient,
  AlreadySending,
  AttachmentMissing,
  TooManyMails,
  MessageTooLong,
  // Absences, staffing groups, leave and working hours
  AbsencesServerOnly,
  UnknownAbsence,
  UnknownAbsenceKind,
  InvalidAbsenceDate,
  AbsenceDatesReversed,
  AbsenceDateOutOfRange,
  AbsenceTooLong,
  AbsenceOverlap,
  AbsenceNotRequested,
  AbsenceNotWithdrawable,
  AbsenceDeputySelf,
  AbsenceStaffRetired,
  AbsenceDeputyRetired,
  AbsenceRuleSelf,
  EmptyStaffingGroupName,
  StaffingGroupTooSmall,
  InvalidMinPresent,
  DuplicateStaffingGroup,
  StaffingGroupsChanged,
  AbsenceHalfDaySpan,
  LeaveServerOnly,
  InvalidLeaveYear,
  InvalidLeaveDays,
  UnknownHolidayRegion,
  InvalidWorkHours,
  InvalidCeremonyWindow,
  // Products
  UnknownProductCategory,
  RetiredProductCategory,
  EmptyProductNumber,
  EmptyProductName,
  DuplicateProductNumber,
  NegativePrice,
  UnknownProduct,
  InvalidVatRate,
  InvalidCurrency,
  // Suppliers, payers and recipients
  EmptySupplierName,
  DuplicateSupplierName,
  RetiredSupplierName,
  UnknownSupplier,
  EmptyPayerName,
  DuplicatePayerName,
  RetiredPayerName,
  UnknownPayer,
  InvalidPayerKind,
  RetiredPayer,
  PayerOfOtherFirm,
  PayerReferenceTooLong,
  EmptyOtherRecipient,
  InvalidInvoiceDelivery,
  DuplicatePayerPrice,
  ProductCostsServerOnly,
  // Invoice numbering, company invoice settings and bank accounts
  NumberPattern,
  InvalidStartNumber,
  InvalidPaymentDays,
  InvalidIban,
  QrIbanAsIban,
  NotAQrIban,
  NumberingLocked,
  InvalidVatId,
  CountryLocked,
  UnknownBankAccount,
  EmptyBankAccountLabel,
  // Customers
  EmptyCustomerName,
  InvalidLeitweg,
  CustomerExists,
  UnknownCustomer,
  CustomerInUse,
  UnknownInvoice,
  // Offers, provisions, enquiries and family links
  UnknownOffer,
  OfferRefused,
  UnknownProvision,
  ProvisionRefused,
  UnknownEnquiry,
  EnquiryRefused,
  UnknownFamilyLink,
  UnknownFamilyQuestion,
  FamilyQuestionClosed,
  UnknownFamilyDocument,
  UnknownFamilySignature,
  FamilyLinkRefused,
  // Mails
  UnknownSentMail,
  UnknownInboundMail,
  UnknownMailSnippet,
  // Invoices, payments, accounting, cash and reminders
  DraftChanged,
  NotADraft,
  NotReady,
  InvoiceNumbersLocked,
  ConfirmBelowSequence,
  ConfirmTooLarge,
  NothingToConfirm,
  NotIssued,
  AlreadyCancelled,
  StornoOfStorno,
  DebtorRangeFull,
  DepositDeducted,
  PaymentRefused,
  PaymentNotAllowed,
  UnknownPayment,
  AccountingRefused,
  CashRefused,
  UnknownCashTill,
  UnknownCashEntry,
  PaymentAlreadyRemoved,
  ReminderRefused,
  UnknownReminder,
  TransferNotAllowed,
  // Steps, hashes and layouts
  DoneOnIssue,
  PhotoHash,
  LayoutAssetHash,
  InvalidLayout,
  UnknownLayout,
  LayoutNotForFirm,
  // Mourning cards
  CardsServerOnly,
  AttachmentMailsServerOnly,
  UnknownCard,
  UnknownCardVariant,
  CardChanged,
  InvalidCard,
  UnknownCardEntry,
  UnknownCardShare,
  CardShareClosed,
  UnknownCardComment,
  TooManyCardComments,
  // Field references, duplicates, documents, case numbers, conflicts and sync
  UnknownEntity,
  InvalidField,
  PossibleDuplicates,
  UnknownDocument,
  PdfExists,
  NoFreeNumber,
  UnknownConflict,
  InvalidResolution,
  Sequence,
  PdfHash,
  // Files and attachments
  FileHash,
  NotAttachmentsField,
  EmptyAttachmentArt,
  AttachmentArt,
  AttachmentSize,
  AttachmentThumbTooLarge,
  AttachmentFileMissing,
  TooManyAttachments,
  UnknownAttachment,
  AttachmentGone,
  AttachmentNotTrashed,
  // Deregistrations
  UnknownDeregistration,
  UnknownDeregistrationPlace,
  InactiveDeregistrationPlace,
  TooManyDeregistrations,
  DeregistrationAttachment,
  DeregistrationNumberTooLong,
  DeregistrationDone,
  DeregistrationMailed,
  DeregistrationOpen,
  DeregistrationNoteMissing,
  DeregistrationEmailByServer,
  InvalidDeregistrationDate,
  DeregistrationConfirmedLater,
  DeregistrationConfirmedBefore,
  DeregistrationsPresent,
  NoDeregistrationStep,
  // Vehicle papers and field kinds
  EmptyPaperLabel,
  PaperLabel,
  TooManyPapers,
  InactiveVehicle,
  UnknownPaper,
  FieldTypeChanged,
};

// How a failure of the SQLite library, or of the statement runners on top of
// it, is described inside `ErrorCode::Sqlite` and `ErrorCode::Migration`.
struct SqliteFailure {
  enum class Kind : std::uint8_t {
    Library,             // a result code of the library with its message
    NoRow,               // a row was required and none came back
    ParameterCount,      // the parameter list does not fit the statement
    MultipleStatements,  // a text meant for one statement holds more
    RowFromExecute,      // a statement that must not yield rows yielded one
    ColumnIndex,         // column index at or past the row's column count
    WrongType,           // column value of another type than asked for
    OutOfRange,          // integer outside the range of the target type
    Utf8,                // text that is not valid UTF-8
  };
  Kind kind = Kind::Library;
  int code = 0;  // the library's extended result code; 0 for failures of the runners
  std::string message;

  bool operator==(const SqliteFailure&) const = default;
};

// One case that may be the same as the one being entered.
struct DuplicateRow {
  std::string id;
  std::optional<std::string> number;
  std::string full_name;
  std::optional<std::string> birth_date;
  std::optional<std::string> received_at;
  bool unknown = false;

  bool operator==(const DuplicateRow&) const = default;
};

class Error {
 public:
  // A variant with its fields as display texts, in declaration order. Numbers
  // are given as decimal text; list fields go through `with_list`.
  static Error make(ErrorCode code, std::vector<std::string> fields = {});
  // A variant whose last field is a list of texts (`DependencyUnmet`,
  // `DependencyWarning`, `NotReady`, `GroupLeadHasMembers`).
  static Error with_list(ErrorCode code, std::vector<std::string> fields, std::vector<std::string> items);

  static Error sqlite(SqliteFailure failure);
  static Error migration(std::uint32_t version, SqliteFailure source);
  static Error integrity_check(std::string what);
  static Error schema_too_new(std::uint32_t found, std::uint32_t supported);
  static Error not_enrolled();
  static Error already_enrolled(std::string tenant_id);
  static Error tenant_mismatch(std::string expected, std::string got);
  // A stored value (JSON column, meta number) that cannot be read; carries
  // the reader's message.
  static Error encoding(std::string what);
  static Error from_json(std::string_view reader_message) { return encoding(std::string(reader_message)); }
  static Error role_in_use(std::uint64_t count);
  static Error possible_duplicates(std::vector<DuplicateRow> rows);
  // `before` and `after` are field kinds by name, e.g. "Text" or "Ref(Staff)".
  static Error field_type_changed(std::string key, std::string before, std::string after);

  ErrorCode code() const { return code_; }
  bool is(ErrorCode c) const { return code_ == c; }
  // The variant's name, e.g. "TenantMismatch".
  std::string_view name() const;
  // The display text.
  std::string message() const;
  // Name and fields, for logs: `TenantMismatch { expected: "t1", got: "t2" }`.
  std::string debug() const;

  const std::vector<std::string>& fields() const { return fields_; }
  // Field `i` as display text; empty when the variant has fewer fields.
  const std::string& field(std::size_t i) const;
  const std::vector<std::string>& items() const { return items_; }
  const std::vector<DuplicateRow>& duplicates() const { return duplicates_; }
  // The library failure of `Sqlite` and `Migration`.
  const std::optional<SqliteFailure>& sqlite_failure() const { return sqlite_; }

  bool operator==(const Error&) const = default;

 private:
  Error(ErrorCode code, std::vector<std::string> fields) : code_(code), fields_(std::move(fields)) {}

  ErrorCode code_;
  std::vector<std::string> fields_;
  std::vector<std::string> items_;
  std::vector<DuplicateRow> duplicates_;
  std::optional<SqliteFailure> sqlite_;
};

// The label of a task type's subject in the messages of
// `TaskTypeSubjectInUse` and `TaskTypeOtherSubject`.
std::string_view task_subject_label(std::string_view subject);

// Number of variants, for tables indexed by `ErrorCode`.
std::size_t error_code_count();
// The code with the given variant name, for tests and logs.
std::optional<ErrorCode> error_code_named(std::string_view name);

}  // namespace pelora::store
