// The argument records of the commands, read from the parsed value of the argument:
// every reading rule and message is a case of the case files.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "desktop/records/calendar/appointment_change.hpp"
#include "desktop/records/cases/input_value.hpp"
#include "desktop/records/invoices/company_args.hpp"
#include "desktop/records/invoices/invoice_draft.hpp"
#include "desktop/records/invoices/invoice_parties.hpp"
#include "desktop/records/invoices/invoice_profile.hpp"
#include "desktop/records/invoices/offer_args.hpp"
#include "desktop/records/invoices/payment_args.hpp"
#include "desktop/records/invoices/product_prices.hpp"
#include "store/codec/own_field_value.hpp"
#include "store/codec/text_change_json.hpp"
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

TEST(ArgumentRecords, CalendarArguments) {
  json::test::run_case_file(data("calendar_args.cases"), {value_reader<AppointmentChange>("AppointmentChange")});
}

TEST(ArgumentRecords, CaseArguments) {
  json::test::run_case_file(data("case_args.cases"),
                            {value_reader<InputValue>("InputValue"), value_reader<InputValueMap>("InputValueMap"),
                             value_reader<std::map<std::string, std::string>>("TextMap"),
                             value_reader<store::OwnFieldValues>("OwnFieldValueMap")});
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
