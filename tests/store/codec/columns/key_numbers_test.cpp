// The field numbers by which the readers of the column records recognise
// their keys: exact, case-sensitive, anything else skipped.
#include <gtest/gtest.h>

#include <string_view>

#include "domain/cremation/chain_rules.hpp"
#include "domain/patch/patch_json.hpp"
#include "domain/places/place_rules.hpp"
#include "domain/staffing/appointment_seat.hpp"
#include "store/codec/columns/invoice_print.hpp"
#include "store/codec/master_records.hpp"
#include "support/json/json.hpp"

namespace pelora::store {
namespace {

struct KeyTable {
  const char* record;
  const json::Record& table;
  std::vector<std::string_view> keys;  // in field-number order
};

TEST(KeyNumbers, EveryKeyHasItsNumberAndOthersAreSkipped) {
  const KeyTable tables[] = {
      {"GraveKind",
       json_record(json::Type<domain::GraveKind>{}),
       {"key", "name", "years", "price_cents", "cross_allowed", "anonymous", "funeral_kind"}},
      {"CrematoriumRules",
       json_record(json::Type<domain::CrematoriumRules>{}),
       {"documents", "coroner_on_site", "coroner_on_site_by_appointment", "delivery_any_workday", "urn_ready_from",
        "cremation_offset_workdays", "last_stop", "urn_delivered"}},
      {"AppointmentSeat",
       json_record(json::Type<domain::AppointmentSeat>{}),
       {"id", "activity_ids", "employments", "parts", "staff_id", "origin", "status", "speech"}},
      {"CemeteryRules",
       json_record(json::Type<domain::CemeteryRules>{}),
       {"group_of", "ceremony_times", "tolerance_minutes", "urn_ceremony_minutes", "coffin_ceremony_minutes",
        "earliest_burial", "urn_latest", "coffin_latest", "urn_late_until", "coffin_late_until",
        "saturday_by_arrangement", "holidays", "closed", "capacity", "ways", "burial_step_minutes"}},
      {"InvoicePrint",
       json_record(json::Type<InvoicePrint>{}),
       {"company", "zugferd", "contact", "footer", "payment_days", "due_date", "case_number", "deceased", "seller",
        "legal_form", "website", "seat", "register_court", "register_number", "managers", "tax_short", "legal_note",
        "qr_iban"}},
      {"OtherRecipient",
       json_record(json::Type<OtherRecipient>{}),
       {"name", "address_extra", "street", "postcode", "city", "country", "email"}},
      {"Seller",
       json_record(json::Type<Seller>{}),
       {"name", "street", "postcode", "city", "country_code", "phone", "email", "tax_number", "vat_id", "iban", "bic",
        "bank_name"}},
  };
  for (const KeyTable& t : tables) {
    SCOPED_TRACE(t.record);
    ASSERT_EQ(t.table.fields.size(), t.keys.size());
    for (std::size_t i = 0; i < t.keys.size(); ++i) EXPECT_EQ(json::field_number(t.table, t.keys[i]), i) << t.keys[i];
    for (std::string_view other : {"", "Name", "holidays ", "x"})
      EXPECT_EQ(json::field_number(t.table, other), t.keys.size()) << other;
  }
}

TEST(KeyNumbers, SkippedKeysDoNotDisturbTheRead) {
  auto rules = json::from_text<domain::CemeteryRules>(R"({"Holidays":true,"tolerance_minutes":30,"x":{"y":[1]}})");
  ASSERT_TRUE(rules) << rules.error().to_string();
  EXPECT_FALSE(rules->holidays);
  EXPECT_EQ(rules->tolerance_minutes, 30u);
}

}  // namespace
}  // namespace pelora::store
