// The argument records of the commands, read from the parsed value of the argument:
// every reading rule and message is a case of the case files.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "desktop/records/calendar/appointment_change.hpp"
#include "desktop/records/calendar/staffing_args.hpp"
#include "desktop/records/cards/card_shop_args.hpp"
#include "desktop/records/cases/capture_args.hpp"
#include "desktop/records/cases/case_view.hpp"
#include "desktop/records/cases/input_value.hpp"
#include "desktop/records/catalogue/list_args.hpp"
#include "desktop/records/feedback/feedback_args.hpp"
#include "desktop/records/invoices/company_args.hpp"
#include "desktop/records/invoices/invoice_draft.hpp"
#include "desktop/records/invoices/invoice_parties.hpp"
#include "desktop/records/invoices/invoice_profile.hpp"
#include "desktop/records/invoices/offer_args.hpp"
#include "desktop/records/invoices/payment_args.hpp"
#include "desktop/records/invoices/product_prices.hpp"
#include "desktop/records/master/office_args.hpp"
#include "desktop/records/master/place_import_args.hpp"
#include "desktop/records/reports/stats_filter.hpp"
#include "domain/calendar/work_calendar.hpp"
#include "domain/places/place_rules.hpp"
#include "domain/rights/rights_json.hpp"
#include "domain/staffing/staffing_need.hpp"
#include "domain/staffing/transfer_pricing.hpp"
#include "store/codec/columns/place_columns.hpp"
#include "store/codec/master_records.hpp"
#include "store/codec/own_field_value.hpp"
#include "store/codec/request_change_json.hpp"
#include "store/codec/task_ref_json.hpp"
#include "store/codec/text_change_json.hpp"
#include "sync/cases/task_type_image.hpp"
#include "tests/support/json/case_file.hpp"

namespace pelora::desktop {
namespace {

using json::test::value_reader;

std::string data(const std::string& file) {
  return std::string(PELORA_TEST_DATA) + "/desktop/records/" + file;
}

TEST(ArgumentRecords, InvoiceArguments) {
  json::test::run_case_file(
      data("invoice_args.cases"),
      {value_reader<PaymentArgs>("PaymentArgs"), value_reader<RecipientView>("RecipientView"),
       value_reader<InvoiceLineView>("InvoiceLineView"), value_reader<DraftArgs>("DraftArgs"),
       value_reader<CustomerView>("CustomerView"), value_reader<PayerArgs>("PayerArgs"),
       value_reader<SupplierArgs>("SupplierArgs"), value_reader<ProductCostsArgs>("ProductCostsArgs"),
       value_reader<PayerPriceView>("PayerPriceView"), value_reader<DatevRevenueView>("DatevRevenueView"),
       value_reader<DatevView>("DatevView"), value_reader<InvoiceProfileView>("InvoiceProfileView"),
       value_reader<OfferArgs>("OfferArgs"), value_reader<OfferSettingsView>("OfferSettingsView"),
       value_reader<CompanyView>("CompanyView"), value_reader<BankAccountInputView>("BankAccountInputView")});
}

TEST(ArgumentRecords, SettingsStaffAndPurchasingArguments) {
  json::test::run_case_file(
      data("settings_args.cases"),
      {value_reader<ParishOfficeInput>("ParishOfficeInput"), value_reader<ClergyInput>("ClergyInput"),
       value_reader<CemeteryOfficeInput>("CemeteryOfficeInput"),
       value_reader<CemeteryAssignmentInput>("CemeteryAssignmentInput"), value_reader<sync::TaskAction>("TaskAction"),
       value_reader<FeedbackContext>("FeedbackContext"), value_reader<FeedbackPick>("FeedbackPick"),
       value_reader<RoomCell>("RoomCell"), value_reader<InvoiceCounter>("InvoiceCounter"),
       value_reader<OrderLine>("OrderLine"), value_reader<domain::StaffingSeat>("StaffingSeat"),
       value_reader<domain::HelperSeat>("HelperSeat"), value_reader<domain::WorkHours>("WorkHours"),
       value_reader<domain::FreeDay>("FreeDay"), value_reader<domain::StaffShiftPlan>("StaffShiftPlan"),
       value_reader<store::RoomLayout>("RoomLayout"), value_reader<store::OtherRecipient>("OtherRecipient"),
       value_reader<domain::RawRights>("RawRights")});
}

TEST(ArgumentRecords, TaskAndRequestArguments) {
  json::test::run_case_file(data("task_args.cases"), {value_reader<store::TaskRef>("TaskRef"),
                                                      value_reader<store::RequestAnswer>("RequestAnswer")});
}

TEST(ArgumentRecords, ReportCardPlaceCaptureAndStaffingArguments) {
  json::test::run_case_file(
      data("more_args.cases"),
      {value_reader<StatsFilter>("StatsFilter"), value_reader<NewspaperInput>("NewspaperInput"),
       value_reader<PrintShopInput>("PrintShopInput"), value_reader<PrintOrder>("PrintOrder"),
       value_reader<PrinterInput>("PrinterInput"), value_reader<ShareSettings>("ShareSettings"),
       value_reader<ShareRecipient>("ShareRecipient"), value_reader<PlaceImport>("PlaceImport"),
       value_reader<LocationRefresh>("LocationRefresh"), value_reader<BranchLocationView>("BranchLocationView"),
       value_reader<DocumentFile>("DocumentFile"), value_reader<IdCardScope>("IdCardScope"),
       value_reader<StaffingGroupInput>("StaffingGroupInput"), value_reader<WorkWeekChange>("WorkWeekChange")});
}

TEST(ArgumentRecords, PlaceArguments) {
  json::test::run_case_file(data("place_args.cases"), {value_reader<domain::CemeteryRules>("CemeteryRules"),
                                                       value_reader<domain::TransferPricing>("TransferPricing"),
                                                       value_reader<store::ContactEntry>("ContactEntry")});
}

TEST(ArgumentRecords, CalendarArguments) {
  json::test::run_case_file(data("calendar_args.cases"), {value_reader<AppointmentChange>("AppointmentChange")});
}

TEST(ArgumentRecords, CaseArguments) {
  json::test::run_case_file(data("case_args.cases"),
                            {value_reader<InputValue>("InputValue"), value_reader<InputValueMap>("InputValueMap"),
                             value_reader<std::map<std::string, std::string>>("TextMap"),
                             value_reader<store::OwnFieldValues>("OwnFieldValueMap")});
}

// The case view and its records: which keys are written as null and which are left out.
TEST(ReplyRecords, CaseView) {
  using json::test::reader;
  json::test::run_case_file(
      data("case_view.cases"),
      {reader<PersonCard>("PersonCard"), reader<TaskRowView>("TaskRowView"), reader<CaseTaskView>("CaseTaskView"),
       reader<DoneWhenView>("DoneWhenView"), reader<SectionView>("SectionView"), reader<CaseFactView>("CaseFactView"),
       reader<PlaceCard>("PlaceCard"), reader<CaseAttachmentView>("CaseAttachmentView"),
       reader<DocumentView>("DocumentView"), reader<ChainRowView>("ChainRowView"), reader<ConflictView>("ConflictView"),
       reader<HistoryEntry>("HistoryEntry"), reader<CaseView>("CaseView"), reader<FormFieldView>("FormFieldView"),
       reader<FieldOptionView>("FieldOptionView"), reader<StaffingView>("StaffingView"),
       reader<SeatCandidate>("SeatCandidate"), reader<RightRequestView>("RightRequestView"),
       reader<BankCreditView>("BankCreditView")});
}

// A type or place set to none, left unchanged or set reaches the queued change apart.
TEST(ArgumentRecords, AppointmentChangeKeepsItsThreeStatesInTheQueuedChange) {
  const struct {
    const char* json;
    store::TextChange type_key;
    store::TextChange location_id;
  } cases[] = {
      {R"({})", store::TextChange::keep(), store::TextChange::keep()},
      {R"({"type_key":null,"location_id":"l-1"})", store::TextChange::clear(), store::TextChange::set("l-1")},
      {R"({"type_key":"t","location_id":null})", store::TextChange::set("t"), store::TextChange::clear()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto change = json::from_value<AppointmentChange>(*json::parse(c.json));
    ASSERT_TRUE(change);
    const auto edit = edit_of("a-1", std::move(*change));
    EXPECT_EQ(edit.id, "a-1");
    EXPECT_EQ(edit.type_key, c.type_key);
    EXPECT_EQ(edit.location_id, c.location_id);
    EXPECT_FALSE(edit.title);
  }
}

}  // namespace
}  // namespace pelora::desktop
