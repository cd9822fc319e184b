// The frozen print data of an issued invoice: what reads, what fails the
// invoice read, and which keys take which defaults.
#include "store/codec/columns/invoice_print.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/json/json.hpp"
#include "tests/store/codec/columns/round_trip.hpp"

namespace pelora::store {
namespace {

using testing_support::Case;
using testing_support::round_trip;

class PrintForms : public testing::TestWithParam<Case> {};

TEST_P(PrintForms, ReadsAndWritesBack) { testing_support::expect_case(GetParam()); }

#define SELLER_EMPTY \
  R"({"name":"","street":"","postcode":"","city":"","country_code":"","phone":"","email":"","tax_number":"","vat_id":"","iban":"","bic":"","bank_name":""})"
#define LEAST R"("company":[],"footer":[],"payment_days":14,"deceased":"")"
#define LEAST_WRITTEN                                                                                     \
  R"({"company":[],"zugferd":false,"contact":[],"footer":[],"payment_days":14,"due_date":null,"case_number":null,"deceased":"","seller":)" SELLER_EMPTY \
  R"(,"legal_form":"","website":"","seat":null,"register_court":"","register_number":"","managers":"","tax_short":"MwSt.","legal_note":"","qr_iban":""})"

const Case kCases[] = {
    {"InvoicePrint", round_trip<InvoicePrint>, "{}", "error: missing field `company`"},
    {"InvoicePrint", round_trip<InvoicePrint>, "{" LEAST "}", LEAST_WRITTEN},
    {"InvoicePrint", round_trip<InvoicePrint>, "{" LEAST R"(,"seat":null,"due_date":null,"case_number":null})",
     LEAST_WRITTEN},
    {"InvoicePrint", round_trip<InvoicePrint>, "{" LEAST R"(,"extra":{"a":[1,{}]},"more":[null]})", LEAST_WRITTEN},
    {"InvoicePrint", round_trip<InvoicePrint>, "{" LEAST R"(,"seller":{}})", "error: missing field `name`"},
    {"InvoicePrint", round_trip<InvoicePrint>,
     "{" LEAST
     R"(,"seller":{"name":"","street":"","postcode":"","city":"","country_code":"","phone":"","email":"","tax_number":"","vat_id":"","iban":"","bic":""}})",
     "error: missing field `bank_name`"},
    {"InvoicePrint", round_trip<InvoicePrint>, R"({"company":[],"footer":[],"payment_days":-1,"deceased":""})",
     "error: invalid value: integer `-1`"},
    {"InvoicePrint", round_trip<InvoicePrint>, R"({"company":[],"footer":[],"payment_days":14.0,"deceased":""})",
     "error: invalid type"},
    {"InvoicePrint", round_trip<InvoicePrint>, R"({"company":[],"footer":[],"payment_days":4294967296,"deceased":""})",
     "error: invalid value"},
    {"InvoicePrint", round_trip<InvoicePrint>, "{" LEAST R"(,"deceased":"x"})", "error: duplicate field `deceased`"},
    {"InvoicePrint", round_trip<InvoicePrint>, "{" LEAST "} x", "error: trailing characters"},
    {"InvoicePrint", round_trip<InvoicePrint>, R"([[],false,[],[]])",
     "error: invalid length 4, expected struct InvoicePrint with 18 elements"},
    {"InvoicePrint", round_trip<InvoicePrint>, R"([[]])", "error: invalid length 3, expected struct InvoicePrint"},
    {"InvoicePrint", round_trip<InvoicePrint>, R"([[],false,[],[],14,null,null,""])", LEAST_WRITTEN},
    // The registered seat: three required strings.
    {"Seat", round_trip<Seat>, R"({"city":"Ort","street":"Straße","postcode":"12345"})",
     R"({"street":"Straße","postcode":"12345","city":"Ort"})"},
    {"Seat", round_trip<Seat>, R"({"street":"Straße","city":"Ort"})", "error: missing field `postcode`"},
    {"Seat", round_trip<Seat>, R"({"street":"Straße","postcode":12345,"city":"Ort"})", "error: invalid type"},
    {"Seat", round_trip<Seat>, R"(["Straße","12345"])", "error: invalid length 2, expected struct Seat with 3 elements"},
    {"Seat", round_trip<Seat>, R"(["Straße","12345","Ort","x"])", "error: "},
};

INSTANTIATE_TEST_SUITE_P(Invoices, PrintForms, testing::ValuesIn(kCases), testing_support::case_name);

TEST(InvoicePrintColumn, NullIsNoPrintDataAndDamageIsReported) {
  auto none = invoice_print_of(std::nullopt);
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());

  auto bad = invoice_print_of("{}");
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().code(), ErrorCode::Encoding);
  EXPECT_NE(bad.error().message().find("missing field `company`"), std::string::npos) << bad.error().message();

  auto read = invoice_print_of(
      R"({"company":["Bestattungen Muster"],"footer":[],"payment_days":0,"deceased":"Anna","tax_short":"","due_date":"2026-12-31","seat":{"street":"A 1","postcode":"1","city":"B"}})");
  ASSERT_TRUE(read.has_value() && read->has_value()) << (read ? "" : read.error().message());
  const InvoicePrint& print = **read;
  EXPECT_EQ(print.tax_short, "");
  EXPECT_EQ(print.due_date, time::Date::from_ymd(2026, 12, 31));
  EXPECT_EQ(print.seat, (Seat{"A 1", "1", "B"}));
}

}  // namespace
}  // namespace pelora::store
