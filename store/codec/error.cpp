#include "store/codec/error.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace pelora::store {
namespace {

// How a variant's fields become its message beyond plain `{}` replacement.
enum class Render : std::uint8_t {
  None,
  RoleCount,     // singular for a count of one
  SubjectLabel,  // field 1 is a task type's subject key, shown by its label
  JoinedList,    // the list joined with ", "
  QuotedList,    // the list as ["a", "b"]
  ListCount,     // the number of duplicate rows
};

struct Variant {
  std::string_view name;
  std::string_view message;  // each {} takes one field; see `order`
  std::uint8_t fields;       // number of text fields (lists are apart)
  std::string_view order;    // field index per {} mark when not in order, e.g. "10"
  std::string_view names;    // comma-separated field names of named variants
  Render render;
};

constexpr Variant kVariants[] = {
    // Store, enrolment, schema and encodings
    {"Sqlite", "sqlite: {}", 1, "", "", Render::None},
    {"Migration", "migration {} failed: {}", 2, "", "version,source", Render::None},
    {"IntegrityCheck", "integrity check failed: {}", 1, "", "", Render::None},
    {"SchemaTooNew", "database schema version {} is newer than the supported {}", 2, "", "found,supported",
     Render::None},
    {"NotEnrolled", "store is not enrolled to a tenant", 0, "", "", Render::None},
    {"AlreadyEnrolled", "store is already enrolled to tenant `{}`", 1, "", "tenant_id", Render::None},
    {"DeviceCannotActivate", "a device cannot activate a tenant's definition", 0, "", "", Render::None},
    {"MainProcessStays", "the main process cannot be switched off", 0, "", "", Render::None},
    {"ServerOnly", "invoices are written on the server only", 0, "", "", Render::None},
    {"TenantMismatch", "tenant mismatch: store is enrolled to `{}`, command is for `{}`", 2, "", "expected,got",
     Render::None},
    {"UnknownCase", "unknown case `{}`", 1, "", "", Render::None},
    {"CaseExists", "case `{}` already exists", 1, "", "", Render::None},
    {"UnknownDefinition", "unknown definition `{}` version {}", 2, "", "id,version", Render::None},
    {"DefinitionInvalid", "invalid definition: {}", 1, "", "", Render::None},
    {"DefinitionVersionExists", "definition `{}` version {} already exists", 2, "", "id,version", Render::None},
    {"Engine", "engine: {}", 1, "", "", Render::None},
    {"Encoding", "encoding: {}", 1, "", "", Render::None},
    // Branches and companies
    {"EmptyName", "a branch needs a name", 0, "", "", Render::None},
    {"DuplicateName", "a branch named `{}` already exists", 1, "", "", Render::None},
    {"UnknownBranch", "unknown branch `{}`", 1, "", "", Render::None},
    {"ShortNameTooLong", "Die Kurzbezeichnung hat höchstens 20 Zeichen.", 0, "", "", Render::None},
    {"UnknownCompany", "Diese Firma gibt es nicht.", 1, "", "", Render::None},
    {"DuplicateCompanyName", "Eine Firma „{}“ gibt es schon.", 1, "", "", Render::None},
    {"LastActiveCompany", "Die letzte aktive Firma lässt sich nicht stilllegen.", 0, "", "", Render::None},
    {"CompanyInactive", "Die Firma {} ist stillgelegt.", 1, "", "", Render::None},
    {"CompanyRequired", "Bitte eine Firma wählen.", 0, "", "", Render::None},
    {"BranchHasCases", "Die Niederlassung hat schon Fälle und bleibt bei ihrer Firma.", 0, "", "", Render::None},
    {"BranchRequired", "Bitte eine Niederlassung wählen – sie bestimmt die Firma.", 0, "", "", Render::None},
    {"CaseFirmFixed", "Der Fall hat schon eine Rechnung von {} und bleibt bei dieser Firma.", 1, "", "", Render::None},
    {"InvoiceFirmChanged", "Der Fall gehört inzwischen zu {}. Bitte den Entwurf prüfen und erneut ausstellen.", 1, "",
     "", Render::None},
    {"PatternTaken",
     "Dieses Muster überschneidet sich mit dem von {}. Jede Firma braucht ein eigenes Kürzel am Anfang, z. B. "
     "KL-{JJJJ}-{NNNN}.",
     1, "", "", Render::None},
    {"NumberTaken", "Die Rechnungsnummer {} gibt es schon. Bitte das Muster der Firma ändern.", 1, "", "",
     Render::None},
    // Vehicles
    {"EmptyVehicleName", "a vehicle needs a name", 0, "", "", Render::None},
    {"EmptyPlate", "a vehicle needs a plate", 0, "", "", Render::None},
    {"DuplicateVehicleName", "a vehicle named `{}` already exists", 1, "", "", Render::None},
    {"DuplicatePlate", "a vehicle with plate `{}` already exists", 1, "", "", Render::None},
    {"UnknownVehicle", "unknown vehicle `{}`", 1, "", "", Render::None},
    {"UnknownWorkshop", "unknown or retired dealer/workshop `{}`", 1, "", "", Render::None},
    {"InvalidTuevYear", "TÜV-Datum: Jahr 2000 bis 2100.", 0, "", "", Render::None},
    // Rooms and cooling places
    {"EmptyRoomName", "a room needs a name", 0, "", "", Render::None},
    {"DuplicateRoomName", "a room named `{}` already exists at this place", 1, "", "", Render::None},
    {"NoPlaces", "a Kühlraum needs at least one place", 0, "", "", Render::None},
    {"NoRoomOwner", "a room belongs to one branch or one place", 0, "", "", Render::None},
    {"UnknownRoom", "unknown room `{}`", 1, "", "", Render::None},
    {"PlaceInUse", "cooling place `{}` is taken by case `{}`", 2, "", "place,case", Render::None},
    {"InvalidCoolingLayout", "the cooling layout does not fit the places of the room", 0, "", "", Render::None},
    {"RoomInUse", "room `{}` still has places in use", 1, "", "", Render::None},
    {"InvalidFirstNumber", "Die erste Platznummer liegt zwischen 1 und 9999.", 0, "", "", Render::None},
    {"RemovedBeforeStored", "cooling.removed_at lies before cooling.stored_at", 0, "", "", Render::None},
    // Carriers
    {"EmptyCarrierName", "a carrier needs a name", 0, "", "", Render::None},
    {"DuplicateCarrierName", "a carrier named `{}` already exists", 1, "", "", Render::None},
    {"UnknownCarrier", "unknown carrier `{}`", 1, "", "", Render::None},
    // Parish offices, clergy and cemetery offices
    {"EmptyParishOfficeName", "a parish office needs a name", 0, "", "", Render::None},
    {"MissingConfession", "a parish office needs a confession", 0, "", "", Render::None},
    {"UnknownConfession", "unknown confession `{}`", 1, "", "", Render::None},
    {"ParishTownTaken", "`{}` already belongs to the {} parish office `{}`", 3, "021", "town,office,confession",
     Render::None},
    {"UnknownParishOffice", "unknown parish office `{}`", 1, "", "", Render::None},
    {"EmptyClergyName", "a member of the clergy needs a name", 0, "", "", Render::None},
    {"UnknownClergy", "unknown member of the clergy `{}`", 1, "", "", Render::None},
    {"EmptyCemeteryOfficeName", "a cemetery office needs a name", 0, "", "", Render::None},
    {"MissingCemeteryOfficeMode", "a cemetery office needs a mode", 0, "", "", Render::None},
    {"MissingCemeteryRequestAddress", "a cemetery office with requests by e-mail needs an address", 0, "", "",
     Render::None},
    {"UnknownCemeteryOffice", "unknown cemetery office `{}`", 1, "", "", Render::None},
    {"UnknownCemetery", "unknown cemetery `{}`", 1, "", "", Render::None},
    {"InvalidMobile", "`{}` is not a mobile number", 1, "", "", Render::None},
    // Vehicle kinds
    {"EmptyVehicleKindName", "a vehicle kind needs a name", 0, "", "", Render::None},
    {"DuplicateVehicleKindName", "a vehicle kind named `{}` already exists", 1, "", "", Render::None},
    {"UnknownVehicleKind", "unknown vehicle kind `{}`", 1, "", "", Render::None},
    {"InvalidCoffins", "a vehicle carries 0 to 20 coffins", 0, "", "", Render::None},
    {"UnknownVehicleUse", "unknown vehicle use `{}`", 1, "", "", Render::None},
    {"RetiredCarrierDefault", "Ein ausgemustertes Transportmittel kann nicht Standard sein.", 0, "", "", Render::None},
    // Locations, location kinds and place features
    {"EmptyLocationName", "a location needs a name", 0, "", "", Render::None},
    {"DuplicateLocationName", "a location named `{}` already exists", 1, "", "", Render::None},
    {"UnknownLocation", "unknown location `{}`", 1, "", "", Render::None},
    {"EmptyLocationKindName", "a location kind needs a name", 0, "", "", Render::None},
    {"DuplicateLocationKindName", "a location kind named `{}` already exists", 1, "", "", Render::None},
    {"EmptyLocationKindKey", "the location kind name `{}` gives no key", 1, "", "", Render::None},
    {"UnknownLocationKind", "unknown location kind `{}`", 1, "", "", Render::None},
    {"RetiredLocationKind", "location kind `{}` is retired", 1, "", "", Render::None},
    {"BuiltinLocationKindCategory", "the map category of the built-in location kind `{}` is fixed", 1, "", "",
     Render::None},
    {"UnknownMapCategory", "unknown map category `{}`", 1, "", "", Render::None},
    {"EmptyFeatureLabel", "a place feature needs a label", 0, "", "", Render::None},
    {"DuplicateFeatureLabel", "a place feature labelled `{}` already exists", 1, "", "", Render::None},
    {"FeatureWithoutOptions", "the choice feature `{}` needs an option", 1, "", "", Render::None},
    {"EmptyFeatureOption", "an option of the feature `{}` is empty", 1, "", "", Render::None},
    {"DuplicateFeatureOption", "the feature `{}` has the option `{}` twice", 2, "", "", Render::None},
    {"TooManyFeatures", "a location kind has at most 60 features", 0, "", "", Render::None},
    {"WrongFeatureValue", "the value of the feature `{}` is not a {} value", 2, "", "", Render::None},
    {"UnknownFeatureOption", "`{}` is not an option of the feature `{}`", 2, "10", "", Render::None},
    // Own fields and task series
    {"UnknownOwnFieldRecord", "unknown record for own fields: {}", 1, "", "", Render::None},
    {"UnknownTaskSeries", "unknown task series: {}", 1, "", "", Render::None},
    {"InvalidSeriesStart", "a series needs a first due time", 0, "", "", Render::None},
    {"InvalidSeriesEnd", "a series' last day is no date", 0, "", "", Render::None},
    {"SeriesEndsBeforeStart", "a series ends before it starts", 0, "", "", Render::None},
    // Grave kinds
    {"EmptyGraveKindName", "a grave kind needs a name", 0, "", "", Render::None},
    {"DuplicateGraveKind", "a grave kind `{}` already exists", 1, "", "", Render::None},
    {"NegativeGravePrice", "the price of the grave kind `{}` is negative", 1, "", "", Render::None},
    {"UnknownGraveKind", "unknown grave kind `{}`", 1, "", "", Render::None},
    {"GraveKindNotInCatalogue", "the grave kind `{}` is not in the catalogue", 1, "", "", Render::None},
    {"RetiredGraveKind", "the grave kind `{}` is retired", 1, "", "", Render::None},
    {"UnknownGraveFuneralKind", "unknown funeral kind `{}` for a grave kind", 1, "", "", Render::None},
    // Place works, jurisdictions and place rules
    {"EmptyWorkLabel", "a work needs a label", 0, "", "", Render::None},
    {"DuplicateWorkLabel", "a work labelled `{}` already exists", 1, "", "", Render::None},
    {"UnknownPlaceWork", "`{}` is not a work of the place's kind", 1, "", "", Render::None},
    {"DuplicatePlaceWork", "the work `{}` is assigned twice", 1, "", "", Render::None},
    {"UnknownWorkPlace", "unknown place `{}` for a work", 1, "", "", Render::None},
    {"TooManyJurisdictionEntries", "too many jurisdiction entries", 0, "", "", Render::None},
    {"WrongJurisdictionEntry", "jurisdiction entry `{}` is empty or too long", 1, "", "", Render::None},
    {"DuplicateJurisdictionEntry", "jurisdiction entry `{}` appears twice", 1, "", "", Render::None},
    {"PlaceTimes", "{}", 1, "", "", Render::None},
    {"PlaceRota", "{}", 1, "", "", Render::None},
    {"PlaceAreas", "{}", 1, "", "", Render::None},
    {"TransferPricing", "{}", 1, "", "", Render::None},
    {"TransferProductUnfit", "the transfer product is not for the branch's firm or its currency", 0, "", "",
     Render::None},
    {"RotaOfItself", "a place cannot be in its own rota", 0, "", "", Render::None},
    {"CemeteryRules", "{}", 1, "", "", Render::None},
    {"CremationChain", "{}", 1, "", "", Render::None},
    {"GroupOfItself", "a place cannot take the rules of itself", 0, "", "", Render::None},
    {"UnknownGroupLead", "unknown place `{}` to take the rules of", 1, "", "", Render::None},
    {"GroupLeadInGroup", "`{}` takes the rules of `{}` itself", 2, "", "lead,group", Render::None},
    {"GroupLeadHasMembers", "the rules of `{}` are taken by {}", 1, "", "place,members", Render::QuotedList},
    {"UnknownWayPlace", "unknown place `{}` for a fixed way", 1, "", "", Render::None},
    // Staff
    {"UnknownStaff", "unknown person `{}`", 1, "", "", Render::None},
    {"InvalidShiftPlan", "shift plan: {}", 1, "", "", Render::None},
    {"RetiredStaff", "person `{}` is retired", 1, "", "", Render::None},
    // Product categories, activities and input
    {"EmptyCategoryName", "a product category needs a name", 0, "", "", Render::None},
    {"DuplicateCategoryName", "a product category named `{}` already exists", 1, "", "", Render::None},
    {"EmptyCategoryKey", "the category name `{}` gives no key", 1, "", "", Render::None},
    {"EmptyActivityName", "Name fehlt.", 0, "", "", Render::None},
    {"DuplicateActivityName", "Diese Tätigkeit gibt es schon.", 1, "", "", Render::None},
    {"EmptyActivityKey", "Aus dem Namen `{}` lässt sich kein Schlüssel bilden.", 1, "", "", Render::None},
    {"UnknownActivity", "Unbekannte Tätigkeit `{}`.", 1, "", "", Render::None},
    {"RetiredActivity", "Die Tätigkeit `{}` ist ausgemustert.", 1, "", "", Render::None},
    {"EmptyTaskTypeName", "Name fehlt.", 0, "", "", Render::None},
    {"InvalidInput", "{}", 1, "", "", Render::None},
    // Roles
    {"RoleFixed", "Die Rolle Inhaber ist fest und lässt sich nicht ändern.", 0, "", "", Render::None},
    {"RoleInUse", "Noch {} Personen haben diese Rolle.", 1, "", "", Render::RoleCount},
    {"LastInhaber", "Mindestens eine aktive Person braucht die Rolle Inhaber.", 0, "", "", Render::None},
    {"UnknownRole", "Diese Rolle gibt es nicht.", 1, "", "", Render::None},
    // Task types and appointment types
    {"DuplicateTaskTypeName", "Diese Aufgabenart gibt es schon.", 1, "", "", Render::None},
    {"EmptyTaskTypeKey", "Aus dem Namen `{}` lässt sich kein Schlüssel bilden.", 1, "", "", Render::None},
    {"UnknownTaskType", "Unbekannte Aufgabenart `{}`.", 1, "", "", Render::None},
    {"EmptyTaskTitle", "Titel fehlt.", 0, "", "", Render::None},
    {"EmptyAppointmentTypeName", "Name fehlt.", 0, "", "", Render::None},
    {"DuplicateAppointmentTypeName", "Diese Terminart gibt es schon.", 1, "", "", Render::None},
    {"EmptyAppointmentTypeKey", "Aus dem Namen `{}` lässt sich kein Schlüssel bilden.", 1, "", "", Render::None},
    {"UnknownAppointmentType", "Unbekannte Terminart `{}`.", 1, "", "", Render::None},
    {"InvalidAppointmentTypeMinutes", "Die Dauer einer Terminart liegt zwischen 15 Minuten und 24 Stunden.", 0, "", "",
     Render::None},
    {"InvalidAppointmentTypeBuffer", "Vor- und Nachlauf liegen zwischen 0 und 480 Minuten.", 0, "", "", Render::None},
    {"UnknownAppointmentTypeColor", "Unbekannte Farbe `{}` einer Terminart.", 1, "", "", Render::None},
    // Appointments, seats and tasks
    {"UnknownAppointment", "Diesen Termin gibt es nicht.", 1, "", "", Render::None},
    {"EmptyAppointmentTitle", "Bitte einen Titel für den Termin angeben.", 0, "", "", Render::None},
    {"AppointmentTitleTooLong", "Der Titel eines Termins hat höchstens 200 Zeichen.", 0, "", "", Render::None},
    {"UnknownAppointmentSeat", "Diesen Platz gibt es am Termin nicht mehr. Bitte die Besetzung neu öffnen.", 0, "", "",
     Render::None},
    {"UnknownSeatRequest", "Diese Anfrage gibt es nicht.", 0, "", "", Render::None},
    {"NotOnSeatRequestTermin", "Sie sind für diesen Einsatz nicht mehr eingeteilt.", 0, "", "", Render::None},
    {"SeatPersonTwice", "{} steht schon auf einem anderen Platz dieses Termins.", 1, "", "", Render::None},
    {"TooManyAppointmentHelpers", "So viele weitere Mitarbeiter sind nicht möglich.", 0, "", "", Render::None},
    {"UnknownFlowTermin", "Diesen Termin gibt es im Ablauf dieses Falls nicht: {}.", 1, "", "", Render::None},
    {"AppointmentCancelled", "Der Termin wurde inzwischen abgesagt.", 0, "", "", Render::None},
    {"RetiredAppointmentType", "Die Terminart „{}“ ist ausgemustert.", 1, "", "", Render::None},
    {"AppointmentNeedsCase", "Ein Termin „{}“ braucht einen Fall.", 1, "", "", Render::None},
    {"AppointmentStaffRetired", "{} ist nicht mehr aktiv.", 1, "", "", Render::None},
    {"InvalidTaskDue", "Ungültige Fälligkeit `{}`.", 1, "", "", Render::None},
    {"TaskOfCaseAndVehicle", "Eine Aufgabe gehört zu einem Fall oder zu einem Fahrzeug, nicht zu beiden.", 0, "", "",
     Render::None},
    {"RetiredVehicleTask", "Ein inaktives Fahrzeug nimmt keine neuen Aufgaben an.", 0, "", "", Render::None},
    {"InvalidAppointment", "Ungültiger Termin `{}`.", 1, "", "", Render::None},
    {"InvalidAppointmentMinutes", "Dauer: 15 Minuten bis 14 Tage.", 0, "", "", Render::None},
    {"UnknownTask", "Diese Aufgabe gibt es nicht.", 1, "", "", Render::None},
    // Rights
    {"Forbidden", "Keine Berechtigung: {}", 1, "", "", Render::None},
    {"ForAllFirms", "Keine Berechtigung: {} (alle Firmen)", 1, "", "", Render::None},
    // Stock and free tasks
    {"StockRefused", "{}", 1, "", "", Render::None},
    {"NotFreeTask", "Nur freie Aufgaben lassen sich entfernen.", 0, "", "", Render::None},
    {"NotEditable", "Nur freie Aufgaben lassen sich bearbeiten.", 0, "", "", Render::None},
    {"DueFromProcess", "Diese Aufgabe bekommt ihre Fälligkeit aus dem Ablauf.", 0, "", "", Render::None},
    {"DueFromTuev", "Diese Aufgabe bekommt ihre Fälligkeit aus dem TÜV-Datum.", 0, "", "", Render::None},
    {"DueFromInvoice", "Diese Aufgabe bekommt ihre Fälligkeit aus der Rechnung.", 0, "", "", Render::None},
    // Visibility, notes, identity cards, case trash and deletion
    {"NoInvoiceViewer", "{} sieht diese Rechnung nicht.", 1, "", "", Render::None},
    {"AssigneeSeesNoCase", "{} sieht diesen Fall nicht.", 1, "", "", Render::None},
    {"NoteTooLong", "Die Notiz ist zu lang (höchstens 2000 Zeichen).", 0, "", "", Render::None},
    {"IdCardConsentIncomplete", "Die Einwilligung braucht das Feld und die Fassung ihres Textes.", 0, "", "",
     Render::None},
    {"IdCardOfDeceased", "Angaben der verstorbenen Person bitte eintippen.", 0, "", "", Render::None},
    {"AttachmentHintUnknown", "Diesen Hinweis gibt es bei diesem Fall nicht (mehr).", 0, "", "", Render::None},
    {"AttachmentHintWithoutDocument", "Den Hinweis erst bestätigen, wenn das Dokument hinzugefügt ist.", 0, "", "",
     Render::None},
    {"CaseTrashed", "Der Fall liegt im Papierkorb. Erst zurückholen, dann ändern.", 1, "", "", Render::None},
    {"CaseArchived", "Dieser Fall ist ein Archivfall und lässt sich nicht ändern.", 1, "", "", Render::None},
    {"CaseNotTrashed", "Der Fall liegt nicht im Papierkorb.", 1, "", "", Render::None},
    {"CasePurged", "Dieser Fall wurde endgültig gelöscht.", 1, "", "", Render::None},
    {"CaseDeleteBlocked", "{}", 1, "", "", Render::None},
    {"TrashReasonMissing", "Bitte einen Grund angeben.", 0, "", "", Render::None},
    {"TrashReasonTooLong", "Der Grund ist zu lang (höchstens 500 Zeichen).", 0, "", "", Render::None},
    {"CardBinding",
     "Eine freigegebene oder gedruckte Drucksache bleibt als Nachweis; sie lässt sich nur aus der Liste löschen.", 0,
     "", "", Render::None},
    {"LastBranchStays", "Die letzte Niederlassung lässt sich nicht löschen.", 0, "", "", Render::None},
    {"DeleteSelf", "Sie können sich nicht selbst löschen.", 0, "", "", Render::None},
    {"DeleteInhaber", "Eine Person mit der Rolle Inhaber lässt sich nicht löschen. Bitte zuerst die Rolle entziehen.",
     0, "", "", Render::None},
    {"UnknownItem", "Diesen Eintrag gibt es nicht.", 1, "", "", Render::None},
    {"InUse", "{}", 1, "", "", Render::None},
    {"TestDataNothingChosen", "Bitte auswählen, was gelöscht werden soll.", 0, "", "", Render::None},
    {"TestDataNumbersInUse",
     "Nummernkreise lassen sich nur zurücksetzen, wenn keine Sterbefälle, Rechnungen und Angebote mehr da sind.", 0, "",
     "", Render::None},
    // Task rules, dependencies, contacts and messages
    {"RetiredTaskType", "Die Aufgabenart „{}“ ist nicht mehr aktiv.", 1, "", "", Render::None},
    {"TypeFixedOnceSent",
     "Die Aufgabenart lässt sich nicht mehr ändern, weil die Nachricht schon unterwegs oder gesendet ist.", 0, "", "",
     Render::None},
    {"StepTaskByStep", "Eine Schrittaufgabe wird über ihren Schritt erledigt oder wieder geöffnet.", 0, "", "",
     Render::None},
    {"TaskNotApplicable", "Diese Aufgabe entfällt.", 0, "", "", Render::None},
    {"DependencyUnmet", "Noch nicht möglich, wartet auf: {}.", 0, "", "", Render::JoinedList},
    {"DependencyWarning", "Wartet noch auf: {}. Trotzdem erledigen nur mit einem Grund.", 0, "", "",
     Render::JoinedList},
    {"TaskDone", "Die Aufgabe ist schon erledigt.", 0, "", "", Render::None},
    {"ClosedByRule", "Diese Aufgabe ist erledigt, solange ihr Feld ausgefüllt ist.", 0, "", "", Render::None},
    {"UnknownTaskTypeKind", "Unbekannte Art `{}`.", 1, "", "", Render::None},
    {"MissingSubject", "Betreff fehlt.", 0, "", "", Render::None},
    {"ManualTaskTypeSends", "Eine manuelle Aufgabenart sendet nichts.", 0, "", "", Render::None},
    {"InvalidTaskTypeHours", "Erinnern und Eskalieren: 1 bis 8760 Stunden (ein Jahr).", 0, "", "", Render::None},
    {"InvalidTuevDays", "Tage vor dem TÜV: 1 bis 365.", 0, "", "", Render::None},
    {"InvalidInvoiceOverdueDays", "Tage nach Fälligkeit: 0 bis 90.", 0, "", "", Render::None},
    {"InvoiceTriggerManualOnly", "Nur für Aufgabenarten mit Art manuell.", 0, "", "", Render::None},
    {"InvoiceTriggerNoNudges", "Erinnern und Eskalieren gibt es nicht für Aufgaben zu Rechnungen.", 0, "", "",
     Render::None},
    {"UnknownTaskTypeSubject", "Unbekannte Zugehörigkeit `{}`.", 1, "", "", Render::None},
    {"TuevOnlyForVehicles", "TÜV-Tage gibt es nur für Aufgabenarten, die zu Fahrzeugen gehören.", 0, "", "",
     Render::None},
    {"InvoiceDaysOnlyForInvoices", "Tage nach Fälligkeit gibt es nur für Aufgabenarten, die zu Rechnungen gehören.", 0,
     "", "", Render::None},
    {"InvoiceTypeNeedsDays", "Eine Aufgabenart für Rechnungen braucht die Tage nach Fälligkeit.", 0, "", "",
     Render::None},
    {"NoContactWithoutSubject", "Eine Aufgabenart ohne Bezug kann keinen Kontakt anrufen oder anschreiben.", 0, "", "",
     Render::None},
    {"InvoiceTypeCalls", "Eine Aufgabenart für Rechnungen kann keinen Kontakt anrufen.", 0, "", "", Render::None},
    {"TaskTypeSubjectInUse", "Zu „{}“ gibt es schon Aufgaben zu {}. Wozu sie gehört, lässt sich nicht mehr ändern.", 2,
     "", "", Render::SubjectLabel},
    {"TaskTypeOtherSubject", "Die Aufgabenart „{}“ gehört zu {}.", 2, "", "", Render::SubjectLabel},
    {"InvalidEmail", "Ungültige E-Mail-Adresse `{}`.", 1, "", "", Render::None},
    {"InvalidPhone",
     "Ungültige Telefonnummer `{}`: mindestens 5 Ziffern, dazu erlaubt sind Leerzeichen, ein + am Anfang und / - . ( "
     "), dahinter eine Durchwahl wie „DW 12“.",
     1, "", "", Render::None},
    {"UnknownSalutation", "Unbekannte Anrede `{}`: bitte Herr, Frau oder keine wählen.", 1, "", "", Render::None},
    {"InvalidWebsite", "Ungültige Website `{}`: bitte eine Adresse wie https://www.bestattungen-beispiel.de eingeben.",
     1, "", "", Render::None},
    {"TooManyContacts", "Höchstens 10 Telefonnummern und 10 E-Mail-Adressen je Ort.", 0, "", "", Render::None},
    {"TooManyRecipients", "Höchstens 10 Empfänger-Adressen je Nachricht.", 0, "", "", Render::None},
    {"HeldByLock", "{}", 1, "", "", Render::None},
    {"TaskSendsNothing", "Diese Aufgabe sendet keine Nachricht.", 0, "", "", Render::None},
    {"MissingRecipient", "Empfänger fehlt.", 0, "", "", Render::None},
    {"AlreadySending", "Diese Nachricht wird bereits gesendet.", 0, "", "", Render::None},
    {"AttachmentMissing", "Anhang fehlt: {}", 1, "", "", Render::None},
    {"TooManyMails", "Zu viele E-Mails in kurzer Zeit. Bitte später erneut versuchen.", 0, "", "", Render::None},
    {"MessageTooLong", "Betreff oder Text ist zu lang.", 0, "", "", Render::None},
    // Absences, staffing groups, leave and working hours
    {"AbsencesServerOnly", "Abwesenheiten werden nur auf dem Server geschrieben.", 0, "", "", Render::None},
    {"UnknownAbsence", "Unbekannte Abwesenheit `{}`.", 1, "", "", Render::None},
    {"UnknownAbsenceKind", "Unbekannte Art der Abwesenheit `{}`.", 1, "", "", Render::None},
    {"InvalidAbsenceDate", "Ungültiges Datum `{}`.", 1, "", "", Render::None},
    {"AbsenceDatesReversed", "Das Ende liegt vor dem Beginn.", 0, "", "", Render::None},
    {"AbsenceDateOutOfRange", "Das Datum liegt außerhalb von 2000 bis 2200.", 0, "", "", Render::None},
    {"AbsenceTooLong", "Eine Abwesenheit darf höchstens ein Jahr lang sein.", 0, "", "", Render::None},
    {"AbsenceOverlap", "Für diese Tage gibt es schon eine Abwesenheit.", 0, "", "", Render::None},
    {"AbsenceNotRequested", "Diese Abwesenheit ist nicht mehr beantragt.", 0, "", "", Render::None},
    {"AbsenceNotWithdrawable", "Diese Abwesenheit lässt sich nicht zurücknehmen.", 0, "", "", Render::None},
    {"AbsenceDeputySelf", "Die Vertretung kann nicht die Person selbst sein.", 0, "", "", Render::None},
    {"AbsenceStaffRetired", "Für eine ausgeschiedene Person lässt sich keine Abwesenheit eintragen.", 0, "", "",
     Render::None},
    {"AbsenceDeputyRetired", "Eine ausgeschiedene Person kann nicht Vertretung sein.", 0, "", "", Render::None},
    {"AbsenceRuleSelf", "Eine Person kann nicht ihr eigener Genehmiger sein.", 0, "", "", Render::None},
    {"EmptyStaffingGroupName", "Eine Gruppe braucht einen Namen.", 0, "", "", Render::None},
    {"StaffingGroupTooSmall", "Eine Gruppe braucht mindestens zwei Mitarbeiter.", 0, "", "", Render::None},
    {"InvalidMinPresent", "„Mindestens da“ muss zwischen 1 und der Zahl der Mitglieder liegen.", 0, "", "",
     Render::None},
    {"DuplicateStaffingGroup", "Eine Gruppe kommt doppelt vor.", 0, "", "", Render::None},
    {"StaffingGroupsChanged", "Die Gruppen wurden inzwischen geändert.", 0, "", "", Render::None},
    {"AbsenceHalfDaySpan", "Ein halber Tag geht nur für einen einzelnen Tag.", 0, "", "", Render::None},
    {"LeaveServerOnly", "Urlaubsansprüche und das Bundesland werden nur auf dem Server geschrieben.", 0, "", "",
     Render::None},
    {"InvalidLeaveYear", "Das Jahr {} ist für einen Urlaubsanspruch ungültig.", 1, "", "", Render::None},
    {"InvalidLeaveDays", "Die Tage eines Urlaubsanspruchs liegen zwischen 0 und 366.", 0, "", "", Render::None},
    {"UnknownHolidayRegion", "Unbekanntes Bundesland `{}`.", 1, "", "", Render::None},
    {"InvalidWorkHours", "Die Arbeitszeit braucht Beginn und Ende (HH:MM), das Ende nach dem Beginn.", 0, "", "",
     Render::None},
    {"InvalidCeremonyWindow", "Feiern buchbar braucht Beginn und Ende (HH:MM), das Ende nach dem Beginn.", 0, "", "",
     Render::None},
    // Products
    {"UnknownProductCategory", "unknown product category `{}`", 1, "", "", Render::None},
    {"RetiredProductCategory", "product category `{}` is retired", 1, "", "", Render::None},
    {"EmptyProductNumber", "a product needs a number", 0, "", "", Render::None},
    {"EmptyProductName", "a product needs a name", 0, "", "", Render::None},
    {"DuplicateProductNumber", "a product numbered `{}` already exists", 1, "", "", Render::None},
    {"NegativePrice", "a price cannot be negative", 0, "", "", Render::None},
    {"UnknownProduct", "unknown product `{}`", 1, "", "", Render::None},
    {"InvalidVatRate", "invalid VAT rate {}", 1, "", "", Render::None},
    {"InvalidCurrency", "Die Währung „{}“ gibt es nicht; möglich sind EUR und CHF.", 1, "", "", Render::None},
    // Suppliers, payers and recipients
    {"EmptySupplierName", "Der Lieferant braucht einen Namen.", 0, "", "", Render::None},
    {"DuplicateSupplierName", "Einen Lieferanten „{}“ gibt es schon.", 1, "", "", Render::None},
    {"RetiredSupplierName", "Ein stillgelegter Lieferant heißt schon so. Bitte ihn in der Liste reaktivieren.", 1, "",
     "", Render::None},
    {"UnknownSupplier", "Diesen Lieferanten gibt es nicht.", 1, "", "", Render::None},
    {"EmptyPayerName", "Der Kostenträger braucht einen Namen.", 0, "", "", Render::None},
    {"DuplicatePayerName", "Einen Kostenträger „{}“ gibt es schon.", 1, "", "", Render::None},
    {"RetiredPayerName", "Ein deaktivierter Kostenträger heißt schon so. Bitte ihn in der Liste wieder aktivieren.", 1,
     "", "", Render::None},
    {"UnknownPayer", "Diesen Kostenträger gibt es nicht.", 1, "", "", Render::None},
    {"InvalidPayerKind", "Die Art „{}“ gibt es für Kostenträger nicht.", 1, "", "", Render::None},
    {"RetiredPayer", "Der Kostenträger „{}“ ist deaktiviert.", 1, "", "", Render::None},
    {"PayerOfOtherFirm", "Der Kostenträger „{}“ gilt nicht für die Firma dieses Falls.", 1, "", "", Render::None},
    {"PayerReferenceTooLong", "Das Aktenzeichen ist zu lang (höchstens 100 Zeichen).", 0, "", "", Render::None},
    {"EmptyOtherRecipient", "Der andere Rechnungsempfänger braucht einen Namen.", 0, "", "", Render::None},
    {"InvalidInvoiceDelivery", "Den Rechnungsversand „{}“ gibt es nicht.", 1, "", "", Render::None},
    {"DuplicatePayerPrice", "Für „{}“ steht dieselbe Bestattungsart zweimal in den Preisen.", 1, "", "", Render::None},
    {"ProductCostsServerOnly", "Einkaufspreise sind nur mit Verbindung zum Server sichtbar.", 0, "", "", Render::None},
    // Invoice numbering, company invoice settings and bank accounts
    {"NumberPattern", "invalid number pattern: {}", 1, "", "", Render::None},
    {"InvalidStartNumber", "the start number must be at least 1", 0, "", "", Render::None},
    {"InvalidPaymentDays", "the payment term is at most 365 days", 0, "", "", Render::None},
    {"InvalidIban", "invalid IBAN", 0, "", "", Render::None},
    {"QrIbanAsIban", "a QR-IBAN as IBAN", 0, "", "", Render::None},
    {"NotAQrIban", "not a QR-IBAN", 0, "", "", Render::None},
    {"NumberingLocked", "the numbering cannot change after the first invoice", 0, "", "", Render::None},
    {"InvalidVatId", "{}", 1, "", "", Render::None},
    {"CountryLocked", "Das Land lässt sich nach der ersten Rechnung nicht mehr ändern.", 0, "", "", Render::None},
    {"UnknownBankAccount", "Dieses Bankkonto gehört nicht zur Firma der Niederlassung.", 1, "", "", Render::None},
    {"EmptyBankAccountLabel", "Das Bankkonto braucht eine Bezeichnung.", 0, "", "", Render::None},
    // Customers
    {"EmptyCustomerName", "a customer needs a name", 0, "", "", Render::None},
    {"InvalidLeitweg", "{}", 1, "", "", Render::None},
    {"CustomerExists", "Einen Kunden mit diesem Namen und dieser Adresse gibt es schon.", 0, "", "", Render::None},
    {"UnknownCustomer", "unknown customer `{}`", 1, "", "", Render::None},
    {"CustomerInUse", "customer `{}` is named on an invoice", 1, "", "", Render::None},
    {"UnknownInvoice", "unknown invoice `{}`", 1, "", "", Render::None},
    // Offers, provisions, enquiries and family links
    {"UnknownOffer", "Dieses Angebot gibt es nicht.", 1, "", "", Render::None},
    {"OfferRefused", "{}", 1, "", "", Render::None},
    {"UnknownProvision", "Diese Vorsorge gibt es nicht.", 1, "", "", Render::None},
    {"ProvisionRefused", "{}", 1, "", "", Render::None},
    {"UnknownEnquiry", "Diese Anfrage gibt es nicht.", 1, "", "", Render::None},
    {"EnquiryRefused", "{}", 1, "", "", Render::None},
    {"UnknownFamilyLink", "Diesen Familien-Link gibt es nicht.", 1, "", "", Render::None},
    {"UnknownFamilyQuestion", "Diese Frage an die Familie gibt es nicht.", 1, "", "", Render::None},
    {"FamilyQuestionClosed", "{}", 1, "", "", Render::None},
    {"UnknownFamilyDocument", "Diese Unterlage gibt es nicht.", 1, "", "", Render::None},
    {"UnknownFamilySignature", "Diese Bitte um Unterschrift gibt es nicht.", 1, "", "", Render::None},
    {"FamilyLinkRefused", "{}", 1, "", "", Render::None},
    // Mails
    {"UnknownSentMail", "unknown sent mail `{}`", 1, "", "", Render::None},
    {"UnknownInboundMail", "unknown inbound mail `{}`", 1, "", "", Render::None},
    {"UnknownMailSnippet", "unknown mail snippet `{}`", 1, "", "", Render::None},
    // Invoices, payments, accounting, cash and reminders
    {"DraftChanged", "the draft was changed in the meantime", 0, "", "", Render::None},
    {"NotADraft", "invoice `{}` is not a draft", 1, "", "", Render::None},
    {"NotReady", "the invoice cannot be issued yet: {}", 0, "", "", Render::JoinedList},
    {"InvoiceNumbersLocked", "invoice numbers are locked until an admin confirms the last number", 0, "", "",
     Render::None},
    {"ConfirmBelowSequence", "the confirmed number is below the sequence", 0, "", "", Render::None},
    {"ConfirmTooLarge", "the confirmed number is too large", 0, "", "", Render::None},
    {"NothingToConfirm", "there is nothing to confirm", 0, "", "", Render::None},
    {"NotIssued", "invoice `{}` is not issued", 1, "", "", Render::None},
    {"AlreadyCancelled", "invoice `{}` is already cancelled", 1, "", "", Render::None},
    {"StornoOfStorno", "a Stornorechnung cannot be cancelled", 0, "", "", Render::None},
    {"DebtorRangeFull", "Der Nummernkreis für Debitoren ({}–{}) ist voll. Bitte in den DATEV-Einstellungen erweitern.",
     2, "", "from,to", Render::None},
    {"DepositDeducted",
     "Die Schlussrechnung {} zieht diese Abschlagsrechnung ab. Bitte erst die Schlussrechnung stornieren.", 1, "", "",
     Render::None},
    {"PaymentRefused", "{}", 1, "", "", Render::None},
    {"PaymentNotAllowed", "Auf diese Rechnung kann keine Zahlung eingetragen werden.", 0, "", "", Render::None},
    {"UnknownPayment", "Diese Zahlung gibt es nicht.", 1, "", "", Render::None},
    {"AccountingRefused", "{}", 1, "", "", Render::None},
    {"CashRefused", "{}", 1, "", "", Render::None},
    {"UnknownCashTill", "Diese Kasse gibt es nicht.", 1, "", "", Render::None},
    {"UnknownCashEntry", "Diese Kassenbuchung gibt es nicht.", 1, "", "", Render::None},
    {"PaymentAlreadyRemoved", "Diese Zahlung ist schon entfernt.", 0, "", "", Render::None},
    {"ReminderRefused", "{}", 1, "", "", Render::None},
    {"UnknownReminder", "Diese Zahlungserinnerung gibt es nicht.", 1, "", "", Render::None},
    {"TransferNotAllowed", "{}", 1, "", "", Render::None},
    // Steps, hashes and layouts
    {"DoneOnIssue", "step `{}` finishes when an invoice is issued", 1, "", "", Render::None},
    {"PhotoHash", "the photo does not match its hash `{}`", 1, "", "", Render::None},
    {"LayoutAssetHash", "the layout asset does not match its hash `{}`", 1, "", "", Render::None},
    {"InvalidLayout", "invalid layout: {}", 1, "", "", Render::None},
    {"UnknownLayout", "unknown layout `{}`", 1, "", "", Render::None},
    {"LayoutNotForFirm", "Diese Vorlage gilt nicht für {}.", 1, "", "", Render::None},
    // Mourning cards
    {"CardsServerOnly", "Davuzovadod braucht eine Verbindung.", 0, "", "", Render::None},
    {"AttachmentMailsServerOnly", "Der Versand wird nur auf dem Server verzeichnet.", 0, "", "", Render::None},
    {"UnknownCard", "Diese Drucksache gibt es nicht.", 1, "", "", Render::None},
    {"UnknownCardVariant", "Diesen Entwurf gibt es nicht mehr.", 1, "", "", Render::None},
    {"CardChanged", "Gerade von {} geändert – neu laden", 1, "", "by", Render::None},
    {"InvalidCard", "Die Drucksache ist ungültig: {}", 1, "", "", Render::None},
    {"UnknownCardEntry", "Diesen Eintrag gibt es nicht.", 1, "", "", Render::None},
    {"UnknownCardShare", "Dieser Link ist nicht mehr gültig.", 1, "", "", Render::None},
    {"CardShareClosed", "Dieser Link ist nicht mehr gültig.", 0, "", "", Render::None},
    {"UnknownCardComment", "Diese Anmerkung gibt es nicht.", 1, "", "", Render::None},
    {"TooManyCardComments", "Über diesen Link sind schon {} Anmerkungen gespeichert – mehr geht nicht.", 1, "", "",
     Render::None},
    // Field references, duplicates, documents, case numbers, conflicts and sync
    {"UnknownEntity", "field `{}` points at `{}`, which does not exist", 2, "", "key,id", Render::None},
    {"InvalidField", "invalid field: {}", 1, "", "", Render::None},
    {"PossibleDuplicates", "{} possible duplicate(s)", 0, "", "", Render::ListCount},
    {"UnknownDocument", "unknown document `{}`", 1, "", "", Render::None},
    {"PdfExists", "document `{}` already has its PDF", 1, "", "", Render::None},
    {"NoFreeNumber", "no free case number for {}", 1, "", "year", Render::None},
    {"UnknownConflict", "unknown conflict `{}`", 1, "", "", Render::None},
    {"InvalidResolution", "the resolution does not fit the conflict", 0, "", "", Render::None},
    {"Sequence", "the server expects operation {} of the device next", 1, "", "expected", Render::None},
    {"PdfHash", "the PDF does not match its hash `{}`", 1, "", "", Render::None},
    // Files and attachments
    {"FileHash", "Die Datei passt nicht zu ihrem Hash `{}`.", 1, "", "", Render::None},
    {"NotAttachmentsField", "Das Feld „{}“ nimmt keine Anhänge auf.", 1, "", "", Render::None},
    {"EmptyAttachmentArt", "Art fehlt.", 0, "", "", Render::None},
    {"AttachmentArt", "Die Art darf höchstens 80 Zeichen lang sein und keine Steuerzeichen enthalten.", 0, "", "",
     Render::None},
    {"AttachmentSize", "Die Größe passt nicht zur Datei.", 0, "", "", Render::None},
    {"AttachmentThumbTooLarge", "Die Vorschau ist größer als 256 KB.", 0, "", "", Render::None},
    {"AttachmentFileMissing", "Die Datei des Anhangs fehlt.", 1, "", "", Render::None},
    {"TooManyAttachments", "Höchstens 100 Anhänge pro Fall.", 0, "", "", Render::None},
    {"UnknownAttachment", "Diesen Anhang gibt es nicht.", 1, "", "", Render::None},
    {"AttachmentGone", "Die Datei ist nicht mehr da.", 0, "", "", Render::None},
    {"AttachmentNotTrashed", "Der Anhang liegt nicht im Papierkorb.", 0, "", "", Render::None},
    // Deregistrations
    {"UnknownDeregistration", "Diese Abmeldung gibt es nicht.", 1, "", "", Render::None},
    {"UnknownDeregistrationPlace", "Diese Stelle gibt es nicht.", 1, "", "", Render::None},
    {"InactiveDeregistrationPlace", "Die Stelle „{}“ ist nicht mehr aktiv.", 1, "", "", Render::None},
    {"TooManyDeregistrations", "Höchstens 50 Abmeldungen pro Fall.", 0, "", "", Render::None},
    {"DeregistrationAttachment", "Ein gewählter Anhang gehört nicht mehr zu diesem Fall.", 1, "", "", Render::None},
    {"DeregistrationNumberTooLong", "Die Nummer darf höchstens 80 Zeichen lang sein.", 0, "", "", Render::None},
    {"DeregistrationDone", "Die Abmeldung ist schon erledigt.", 0, "", "", Render::None},
    {"DeregistrationMailed", "Die Abmeldung wurde schon per E-Mail versendet.", 0, "", "", Render::None},
    {"DeregistrationOpen", "Die Abmeldung ist noch nicht erledigt.", 0, "", "", Render::None},
    {"DeregistrationNoteMissing", "Bitte kurz angeben, wie die Abmeldung erledigt wurde.", 0, "", "", Render::None},
    {"DeregistrationEmailByServer", "Per E-Mail erledigt der Server die Abmeldung beim Senden.", 0, "", "",
     Render::None},
    {"InvalidDeregistrationDate", "Ungültiges Datum `{}`.", 1, "", "", Render::None},
    {"DeregistrationConfirmedLater", "Die Bestätigung kann nicht in der Zukunft liegen.", 0, "", "", Render::None},
    {"DeregistrationConfirmedBefore", "Die Bestätigung kann nicht vor der Abmeldung am {} liegen.", 1, "", "",
     Render::None},
    {"DeregistrationsPresent", "Der Fall hat Abmeldungen – der Schritt ist erledigt, sobald sie erledigt sind.", 0, "",
     "", Render::None},
    {"NoDeregistrationStep", "Dieser Ablauf hat keinen Schritt, der auf die Abmeldungen wartet.", 0, "", "",
     Render::None},
    // Vehicle papers and field kinds
    {"EmptyPaperLabel", "Bitte eine Bezeichnung angeben.", 0, "", "", Render::None},
    {"PaperLabel", "Die Bezeichnung darf höchstens 80 Zeichen lang sein und keine Steuerzeichen enthalten.", 0, "", "",
     Render::None},
    {"TooManyPapers", "Ein Fahrzeug hat höchstens 20 Papiere.", 0, "", "", Render::None},
    {"InactiveVehicle", "Ein inaktives Fahrzeug nimmt keine neuen Papiere an.", 0, "", "", Render::None},
    {"UnknownPaper", "Dieses Papier gibt es nicht.", 1, "", "", Render::None},
    {"FieldTypeChanged", "field `{}` was {} and cannot become {}", 3, "", "key,before,after", Render::None},
};

constexpr std::size_t kVariantCount = sizeof(kVariants) / sizeof(kVariants[0]);

const Variant& variant_of(ErrorCode code) {
  return kVariants[static_cast<std::size_t>(code)];
}

std::string join(const std::vector<std::string>& items, bool quoted) {
  std::string s;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) s += ", ";
    if (quoted) s += '"';
    s += items[i];
    if (quoted) s += '"';
  }
  return s;
}

// Replaces the {} marks of `tmpl` by `args` in order. Braces that hold text,
// such as the {JJJJ} of a number pattern, stay.
std::string fill(std::string_view tmpl, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(tmpl.size() + 32);
  std::size_t next = 0;
  for (std::size_t i = 0; i < tmpl.size(); ++i) {
    if (tmpl[i] == '{' && i + 1 < tmpl.size() && tmpl[i + 1] == '}') {
      if (next < args.size()) out += args[next];
      ++next;
      ++i;
    } else {
      out += tmpl[i];
    }
  }
  return out;
}

std::string_view field_name(std::string_view names, std::size_t index) {
  for (std::size_t i = 0; i < index; ++i) {
    auto comma = names.find(',');
    if (comma == std::string_view::npos) return {};
    names.remove_prefix(comma + 1);
  }
  return names.substr(0, names.find(','));
}

const std::string kEmpty;

}  // namespace

static_assert(sizeof(kVariants) / sizeof(kVariants[0]) == static_cast<std::size_t>(ErrorCode::FieldTypeChanged) + 1,
              "one message per variant");

Error Error::make(ErrorCode code, std::vector<std::string> fields) {
  return Error(code, std::move(fields));
}

Error Error::with_list(ErrorCode code, std::vector<std::string> fields, std::vector<std::string> items) {
  Error e = make(code, std::move(fields));
  e.items_ = std::move(items);
  return e;
}

Error Error::sqlite(SqliteFailure failure) {
  Error e(ErrorCode::Sqlite, {failure.message});
  e.sqlite_ = std::move(failure);
  return e;
}

Error Error::migration(std::uint32_t version, SqliteFailure source) {
  Error e(ErrorCode::Migration, {fmt::format("{}", version), source.message});
  e.sqlite_ = std::move(source);
  return e;
}

Error Error::integrity_check(std::string what) {
  return Error(ErrorCode::IntegrityCheck, {std::move(what)});
}

Error Error::schema_too_new(std::uint32_t found, std::uint32_t supported) {
  return Error(ErrorCode::SchemaTooNew, {fmt::format("{}", found), fmt::format("{}", supported)});
}

Error Error::not_enrolled() {
  return Error(ErrorCode::NotEnrolled, {});
}

Error Error::already_enrolled(std::string tenant_id) {
  return Error(ErrorCode::AlreadyEnrolled, {std::move(tenant_id)});
}

Error Error::tenant_mismatch(std::string expected, std::string got) {
  return Error(ErrorCode::TenantMismatch, {std::move(expected), std::move(got)});
}

Error Error::encoding(std::string what) {
  return Error(ErrorCode::Encoding, {std::move(what)});
}

Error Error::role_in_use(std::uint64_t count) {
  return Error(ErrorCode::RoleInUse, {fmt::format("{}", count)});
}

Error Error::possible_duplicates(std::vector<DuplicateRow> rows) {
  Error e(ErrorCode::PossibleDuplicates, {});
  e.duplicates_ = std::move(rows);
  return e;
}

Error Error::field_type_changed(std::string key, std::string before, std::string after) {
  return Error(ErrorCode::FieldTypeChanged, {std::move(key), std::move(before), std::move(after)});
}

std::string_view Error::name() const {
  return variant_of(code_).name;
}

const std::string& Error::field(std::size_t i) const {
  return i < fields_.size() ? fields_[i] : kEmpty;
}

std::string Error::message() const {
  const Variant& v = variant_of(code_);
  std::vector<std::string> args;
  if (v.order.empty()) {
    args = fields_;
  } else {
    for (char c : v.order) args.push_back(field(static_cast<std::size_t>(c - '0')));
  }
  switch (v.render) {
    case Render::None:
      break;
    case Render::RoleCount:
      if (field(0) == "1") return "Noch 1 Person hat diese Rolle.";
      break;
    case Render::SubjectLabel:
      args.resize(2);
      args[1] = std::string(task_subject_label(field(1)));
      break;
    case Render::JoinedList:
      args.push_back(join(items_, false));
      break;
    case Render::QuotedList:
      args.push_back(fmt::format("[{}]", join(items_, true)));
      break;
    case Render::ListCount:
      args.push_back(fmt::format("{}", duplicates_.size()));
      break;
  }
  return fill(v.message, args);
}

std::string Error::debug() const {
  const Variant& v = variant_of(code_);
  std::string s(v.name);
  if (fields_.empty() && items_.empty() && duplicates_.empty()) return s;
  const bool named = !v.names.empty();
  s += named ? " { " : "(";
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (i) s += ", ";
    if (named) s += fmt::format("{}: ", field_name(v.names, i));
    s += fmt::format("\"{}\"", fields_[i]);
  }
  if (!items_.empty() || v.render == Render::JoinedList || v.render == Render::QuotedList) {
    if (!fields_.empty()) s += ", ";
    if (named) s += fmt::format("{}: ", field_name(v.names, fields_.size()));
    s += fmt::format("[{}]", join(items_, true));
  }
  if (!duplicates_.empty()) {
    s += fmt::format("{} rows", duplicates_.size());
  }
  s += named ? " }" : ")";
  return s;
}

std::string_view task_subject_label(std::string_view subject) {
  if (subject == "vehicle") return "Fahrzeugen";
  if (subject == "invoice") return "Rechnungen";
  if (subject == "case") return "Fällen";
  return "keinem Fall und keinem Fahrzeug";
}

std::size_t error_code_count() {
  return kVariantCount;
}

std::optional<ErrorCode> error_code_named(std::string_view name) {
  for (std::size_t i = 0; i < kVariantCount; ++i) {
    if (kVariants[i].name == name) return static_cast<ErrorCode>(i);
  }
  return std::nullopt;
}

}  // namespace pelora::store
