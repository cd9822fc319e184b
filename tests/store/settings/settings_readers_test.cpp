#include "store/settings/settings_readers.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;

using SettingsReadersTest = CaseStoreTest;

TEST_F(SettingsReadersTest, TownParts) {
  EXPECT_TRUE(town_parts(store(), kTenant).value().empty()) << "no settings row";
  exec("INSERT INTO tenant_settings (tenant_id) VALUES ('t1')");
  EXPECT_TRUE(town_parts(store(), kTenant).value().empty());
  exec(R"(UPDATE tenant_settings SET town_parts = '[{"name":"Ulm","towns":["Söflingen"],"x":1}] ')");
  EXPECT_EQ(town_parts(store(), kTenant).value(),
            (std::vector<domain::PlaceArea>{{"Ulm", {"Söflingen"}}}));
  for (const char* bad : {"[] []", R"([{"name":"Ulm"}])", "{}"}) {
    exec("UPDATE tenant_settings SET town_parts = ?1", {bad});
    EXPECT_EQ(town_parts(store(), kTenant).error().code(), ErrorCode::Encoding) << bad;
  }
}

TEST_F(SettingsReadersTest, CemeteryWorksByCalendar) {
  exec("INSERT INTO cemetery_offices (tenant_id, id, name, mode, active, created_at) VALUES"
       " ('t1', 'cal', 'A', 'Email', 1, 'x'), ('t1', 'mail', 'B', 'email', 1, 'x'), ('t1', 'old', 'C', 'x', 0, 'x')");
  exec("INSERT INTO cemetery_assignments (tenant_id, id, office_id) VALUES"
       " ('t1', 'g1', 'cal'), ('t1', 'g2', 'mail'), ('t1', 'g3', 'old'), ('t1', 'group', 'cal')");
  exec("INSERT INTO locations (tenant_id, id, name, kind, created_at, cemetery_rules) VALUES"
       " ('t1', 'g4', 'Friedhof', 'friedhof', 'x', '{\"group_of\":\"group\"}')");
  for (auto [id, want] : {std::pair{"g1", true}, {"g2", false}, {"g3", false}, {"g4", true}, {"none", false}})
    EXPECT_EQ(cemetery_works_by_calendar(store(), kTenant, id).value(), want) << id;
}

TEST_F(SettingsReadersTest, ClosesCountersAndKinds) {
  exec("INSERT INTO close_setups (tenant_id, close_key, company_id, customer_id, operator_mails, saved_at, saved_by)"
       " VALUES ('t1', 'Krema', 'f1', 'k1', '{\"a\":\"x@y.de\"}', 'x', 'y')");
  EXPECT_EQ(close_setup(store(), kTenant, "Krema").value()->operator_mails.at("a"), "x@y.de");
  EXPECT_EQ(close_setup(store(), kTenant, "krema").value(), std::nullopt);
  exec("INSERT INTO close_documents (tenant_id, id, close_key, month, kind, recipient, invoice_id, created_at) VALUES"
       " ('t1', 'd1', 'Krema', '2026-01', 'collective', 'r', 'i1', 'x'),"
       " ('t1', 'd2', 'Krema', '2026-01', 'case', 'r', 'i2', 'x')");
  EXPECT_EQ(case_close_document(store(), kTenant, "i1").value(), std::nullopt);
  auto doc = case_close_document(store(), kTenant, "i2").value();
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->id, "d2");
  EXPECT_FALSE(doc->has_pdf);
  exec("INSERT INTO invoice_sequence (tenant_id, company_id, year, last_number) VALUES ('t1', 'f2', 2025, 9),"
       " ('t1', 'f1', 2026, 3)");
  EXPECT_EQ(invoice_sequences(store(), kTenant).value(),
            (std::vector<InvoiceCounter>{{"f1", 2026, 3}, {"f2", 2025, 9}}));
  exec("INSERT INTO vehicle_kinds (tenant_id, id, name, active, created_at) VALUES ('t1', 'b', 'Bus', 0, 'x'),"
       " ('t1', 'a', 'Auto', 1, 'x')");
  EXPECT_EQ(vehicle_kinds(store(), kTenant).value(),
            (std::vector<VehicleKind>{{"a", "Auto", true}, {"b", "Bus", false}}));
}

}  // namespace
}  // namespace pelora::store
