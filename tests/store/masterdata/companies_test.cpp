#include "store/masterdata/companies.hpp"

#include <gtest/gtest.h>

#include "store/db/store.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

class Companies : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store_.open(7));
  }
  Connection& c() { return store_.c(); }
  void run(std::string_view sql) {
    auto r = execute_script(c(), sql);
    ASSERT_TRUE(r) << r.error().message();
  }

  testing::TempStore store_;
};

TEST_F(Companies, FirmsInOrderAndTheActiveOnes) {
  run("INSERT INTO companies (tenant_id, id, name, position, created_at, deactivated_at, case_prefix, country) "
      "VALUES ('t1', 'f1', 'Erste', 1, 'a', NULL, 'E', 'DE'), ('t1', 'b', 'Zweite', 0, 'b', 'x', '', 'AT'), "
      "('t1', 'a', 'Dritte', 1, 'c', NULL, '', 'CH'), ('t2', 'f1', 'Fremd', 0, 'd', NULL, '', 'DE')");
  auto all = companies::all_companies(c(), "t1").value();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].id, "b");
  EXPECT_EQ(all[0].deactivated_at, std::optional<std::string>("x"));
  EXPECT_EQ(all[1].id, "a");
  EXPECT_EQ(all[2], (companies::Company{"f1", "Erste", 1, "a", std::nullopt, "E", "DE"}));
  EXPECT_EQ(companies::company(c(), "t1", "zz").value(), std::nullopt);
  EXPECT_EQ(companies::first_active_company(c(), "t1").value(), std::optional<std::string>("a"));
  EXPECT_EQ(companies::active_company_count(c(), "t1").value(), 2);
  EXPECT_TRUE(companies::company_exists(c(), "t1", "b").value());
  EXPECT_FALSE(companies::company_exists(c(), "t3", "f1").value());
  auto patterns = companies::number_patterns(c(), "t1").value();
  ASSERT_EQ(patterns.size(), 3u);
  EXPECT_EQ(patterns[0], (companies::NumberPattern{"b", "Zweite", "RE-{JJJJ}-{NNNN}"}));

  run("UPDATE companies SET deactivated_at = 'y' WHERE tenant_id = 't1'");
  EXPECT_EQ(companies::first_active_company(c(), "t1").value(), std::nullopt);
  EXPECT_EQ(companies::active_company_count(c(), "t1").value(), 0);
}

TEST_F(Companies, BlankMailTextsReadAsTheirDefaults) {
  struct Case {
    const char* stored;
    std::string_view subject;
  };
  const Case cases[] = {
      {"", companies::kOfferMailSubject},
      {"   ", companies::kOfferMailSubject},
      {"\u00a0\t\u3000", companies::kOfferMailSubject},
      {" Angebot {nummer} ", " Angebot {nummer} "},
  };
  run("INSERT INTO companies (tenant_id, id, name, created_at) VALUES ('t1', 'f1', 'F', 'a')");
  for (const auto& k : cases) {
    ASSERT_TRUE(execute(c(),
                        "UPDATE companies SET offer_mail_subject = ?1, mail_subject = ?1, offer_mail_body = ?1, "
                        "mail_body = ?1 WHERE tenant_id = 't1'",
                        {k.stored}));
    auto offer = companies::offer_settings(c(), "t1", "f1").value().value();
    EXPECT_EQ(offer.mail_subject, k.subject) << k.stored;
    EXPECT_EQ(offer.title, "Angebot");
    EXPECT_EQ(offer.valid_days, 30u);
    auto settings = companies::company_settings(c(), "t1", "f1").value().value();
    const bool blank = k.subject != k.stored;
    EXPECT_EQ(settings.mail_subject, blank ? std::string(companies::kInvoiceMailSubject) : k.stored);
    EXPECT_EQ(settings.mail_body, blank ? std::string(companies::kInvoiceMailBody) : k.stored);
    EXPECT_EQ(offer.mail_body, blank ? std::string(companies::kOfferMailBody) : k.stored);
  }
  auto s = companies::company_settings(c(), "t1", "f1").value().value();
  EXPECT_EQ(s.payment_days, 14u);
  EXPECT_EQ(s.number_pattern, "RE-{JJJJ}-{NNNN}");
  EXPECT_EQ(s.start_number, 1u);
  EXPECT_EQ(s.datev_chart, "skr03");
  EXPECT_EQ(s.datev_advisor, std::nullopt);
  EXPECT_EQ(s.datev_options(), DatevOptions{});
  EXPECT_EQ(companies::company_settings(c(), "t1", "nope").value(), std::nullopt);
}

TEST_F(Companies, OfferValidityOutsideTheUnsignedRangeFailsTheRead) {
  // The CHECK keeps stored values between 1 and 365; a row from before it
  // (written with checks off) must still not read as a wrapped number.
  run("INSERT INTO companies (tenant_id, id, name, created_at) VALUES ('t1', 'f1', 'F', 'a');"
      "PRAGMA ignore_check_constraints = ON;"
      "UPDATE companies SET offer_valid_days = -1;"
      "PRAGMA ignore_check_constraints = OFF;");
  EXPECT_FALSE(companies::offer_settings(c(), "t1", "f1"));
  EXPECT_FALSE(execute(c(), "UPDATE companies SET offer_valid_days = 366"));
}

TEST_F(Companies, FixedFirmsOfCasesAndBranchReferences) {
  run("INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) "
      "VALUES ('t1', 'sf', 1, 'S', '{}', 'x');"
      "INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, clock, created_at, "
      "updated_at, fixed_company_id) VALUES ('t1', 'c1', 'sf', 1, 1, 1, 'x', 'x', NULL), "
      "('t1', 'c2', 'sf', 1, 1, 1, 'x', 'x', 'f1');"
      "INSERT INTO case_fields (tenant_id, case_id, key, value_json) VALUES "
      "('t1', 'c2', 'filiale', '{\"type\":\"ref\",\"value\":\"b1\"}');"
      "INSERT INTO branches (tenant_id, id, name, created_at) VALUES ('t1', 'b1', 'Nord', 'x'), "
      "('t1', 'b2', 'nord', 'x');");
  EXPECT_EQ(companies::fixed_company(c(), "t1", "c1").value(),
            std::optional<std::optional<std::string>>(std::in_place, std::nullopt));
  EXPECT_EQ(companies::fixed_company(c(), "t1", "c2").value().value(), std::optional<std::string>("f1"));
  EXPECT_EQ(companies::fixed_company(c(), "t1", "c9").value(), std::nullopt);
  EXPECT_EQ(companies::cases_with_fixed_company(c(), "t1").value(),
            (std::vector<std::pair<std::string, std::string>>{{"c2", "f1"}}));
  EXPECT_TRUE(companies::branch_exists(c(), "t1", "b2").value());
  EXPECT_FALSE(companies::branch_exists(c(), "t1", "b3").value());
  EXPECT_FALSE(execute(c(), "INSERT INTO branches (tenant_id, id, name, created_at) VALUES ('t1', 'b3', 'Nord', 'x')"));
  EXPECT_TRUE(companies::referenced_by_case_field(c(), "t1", "filiale", "{\"type\":\"ref\",\"value\":\"b1\"}").value());
  EXPECT_FALSE(
      companies::referenced_by_case_field(c(), "t1", "filiale", "{\"type\":\"ref\",\"value\":\"b2\"}").value());
}

TEST_F(Companies, SettingsColumnsAndCaseNumbering) {
  EXPECT_EQ(companies::settings_column(c(), "t1", companies::SettingsColumn::WorkHours).value(), std::nullopt);
  EXPECT_FALSE(companies::case_numbering_per_company(c(), "t1").value());
  run("INSERT INTO tenant_settings (tenant_id, case_numbering, booking_check) VALUES ('t1', 'per_company', 'aus')");
  EXPECT_TRUE(companies::case_numbering_per_company(c(), "t1").value());
  EXPECT_EQ(companies::settings_column(c(), "t1", companies::SettingsColumn::BookingCheck).value(),
            std::optional<std::string>("aus"));
  EXPECT_EQ(companies::settings_column(c(), "t1", companies::SettingsColumn::CeremonyWindow).value(),
            std::optional<std::string>("09:00-17:00"));
}

}  // namespace
}  // namespace pelora::store
