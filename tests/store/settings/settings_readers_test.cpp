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
  EXPECT_EQ(town_parts(store(), kTenant).value(), (std::vector<domain::PlaceArea>{{"Ulm", {"Söflingen"}}}));
  // Read as the record reads them: towns may be left out, the array form is taken.
  exec(R"(UPDATE tenant_settings SET town_parts = '[{"name":"Ulm"},["Neu-Ulm",["Pfuhl"]]]')");
  EXPECT_EQ(town_parts(store(), kTenant).value(),
            (std::vector<domain::PlaceArea>{{"Ulm", {}}, {"Neu-Ulm", {"Pfuhl"}}}));
  for (auto [bad, message] : {std::pair{"[] []", "trailing characters"},
                              {"{}", "invalid type: map, expected a sequence"},
                              {"[{}]", "missing field `name`"},
                              {R"([{"name":"Ulm","name":"Ulm"}])", "duplicate field `name`"}}) {
    exec("UPDATE tenant_settings SET town_parts = ?1", {bad});
    auto read = town_parts(store(), kTenant);
    ASSERT_FALSE(read) << bad;
    EXPECT_EQ(read.error().code(), ErrorCode::Encoding) << bad;
    EXPECT_NE(read.error().message().find(message), std::string::npos) << read.error().message();
  }
}

TEST_F(SettingsReadersTest, CemeteryWorksByCalendar) {
  exec(
      "INSERT INTO cemetery_offices (tenant_id, id, name, mode, active, created_at) VALUES"
      " ('t1', 'cal', 'A', 'Email', 1, 'x'), ('t1', 'mail', 'B', 'email', 1, 'x'), ('t1', 'old', 'C', 'x', 0, 'x')");
  exec(
      "INSERT INTO cemetery_assignments (tenant_id, id, office_id) VALUES"
      " ('t1', 'g1', 'cal'), ('t1', 'g2', 'mail'), ('t1', 'g3', 'old'), ('t1', 'group', 'cal')");
  exec(
      "INSERT INTO locations (tenant_id, id, name, kind, created_at, cemetery_rules) VALUES"
      " ('t1', 'g4', 'Friedhof', 'friedhof', 'x', '{\"group_of\":\"group\"}'),"
      " ('t1', 'g5', 'Kaputt', 'friedhof', 'x', 'nicht json'),"
      " ('t1', 'g6', 'Ohne', 'friedhof', 'x', '{\"group_of\":\"g5\"}')");
  for (auto [id, want] : {std::pair{"g1", true},
                          {"g2", false},
                          {"g3", false},
                          {"g4", true},
                          {"g5", false},
                          {"g6", false},
                          {"none", false}})
    EXPECT_EQ(cemetery_works_by_calendar(store(), kTenant, id).value(), want) << id;
}

TEST_F(SettingsReadersTest, ParishOfficesAndClergyWithRetiredOnes) {
  exec(
      "INSERT INTO parish_offices (tenant_id, id, name, towns, active, created_at) VALUES"
      " ('t1', 'p2', 'St. Georg', 'kaputt', 0, 'x'), ('t1', 'p1', 'St. Anna', '[\"Ulm\"]', 1, 'x')");
  exec(
      "INSERT INTO clergy (tenant_id, id, name, active, created_at) VALUES ('t1', 'k2', 'Pfarrer B', 0, 'x'),"
      " ('t1', 'k1', 'Pfarrerin A', 1, 'x')");
  auto offices = parish_offices(store(), kTenant);
  ASSERT_TRUE(offices) << offices.error().message();
  ASSERT_EQ(offices->size(), 2u);
  EXPECT_EQ((*offices)[0].towns, std::vector<std::string>{"Ulm"});
  EXPECT_FALSE((*offices)[1].active);
  EXPECT_TRUE((*offices)[1].towns.empty());
  auto people = clergy(store(), kTenant);
  ASSERT_TRUE(people) << people.error().message();
  ASSERT_EQ(people->size(), 2u);
  EXPECT_EQ((*people)[0].name, "Pfarrerin A");
  EXPECT_FALSE((*people)[1].active);
  EXPECT_EQ(parish_offices(store(), "t2").error().code(), ErrorCode::TenantMismatch);
  EXPECT_EQ(clergy(store(), "t2").error().code(), ErrorCode::TenantMismatch);
}

TEST_F(SettingsReadersTest, ClosesCountersAndKinds) {
  exec(
      "INSERT INTO close_setups (tenant_id, close_key, company_id, customer_id, operator_mails, saved_at, saved_by)"
      " VALUES ('t1', 'Krema', 'f1', 'k1', '{\"a\":\"x@y.de\"}', 'x', 'y')");
  EXPECT_EQ(close_setup(store(), kTenant, "Krema").value()->operator_mails.at("a"), "x@y.de");
  EXPECT_EQ(close_setup(store(), kTenant, "krema").value(), std::nullopt);
  exec(
      "INSERT INTO close_documents (tenant_id, id, close_key, month, kind, recipient, invoice_id, created_at) VALUES"
      " ('t1', 'd1', 'Krema', '2026-01', 'collective', 'r', 'i1', 'x'),"
      " ('t1', 'd2', 'Krema', '2026-01', 'case', 'r', 'i2', 'x')");
  EXPECT_EQ(case_close_document(store(), kTenant, "i1").value(), std::nullopt);
  auto doc = case_close_document(store(), kTenant, "i2").value();
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->id, "d2");
  EXPECT_FALSE(doc->has_pdf);
  exec(
      "INSERT INTO invoice_sequence (tenant_id, company_id, year, last_number) VALUES ('t1', 'f2', 2025, 9),"
      " ('t1', 'f1', 2026, 3)");
  EXPECT_EQ(invoice_sequences(store(), kTenant).value(),
            (std::vector<InvoiceCounter>{{"f1", 2026, 3}, {"f2", 2025, 9}}));
  exec(
      "INSERT INTO vehicle_kinds (tenant_id, id, name, active, created_at) VALUES ('t1', 'b', 'Bus', 0, 'x'),"
      " ('t1', 'a', 'Auto', 1, 'x')");
  EXPECT_EQ(vehicle_kinds(store(), kTenant).value(),
            (std::vector<VehicleKind>{{"a", "Auto", true}, {"b", "Bus", false}}));
}

}  // namespace
}  // namespace pelora::store
