#include "store/invoices/invoice_reads.hpp"

#include <gtest/gtest.h>

#include "store/db/store.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

class Invoices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store_.open(9));
  }
  Connection& c() { return store_.c(); }
  void run(std::string_view sql) {
    auto r = execute_script(c(), sql);
    ASSERT_TRUE(r) << r.error().message();
  }
  void invoice(std::string_view id, std::string_view status, std::string_view company = "f1",
               std::string_view case_id = "c1", std::string_view number = "", std::string_view created = "2026-01-01") {
    auto r = execute(c(),
                     "INSERT INTO invoices (tenant_id, id, case_id, kind, status, number, issued_at, service_date, "
                     "created_at, created_by, company_id) VALUES ('t1', ?1, ?2, 'invoice', 'draft', ?3, ?4, "
                     "'2026-01-01', ?5, 'p', ?6)",
                     {id, case_id, number.empty() ? Value() : Value(number),
                      number.empty() ? Value() : Value("2026-01-02"), created, company});
    ASSERT_TRUE(r) << r.error().message();
    if (status != "draft") {
      ASSERT_TRUE(execute(c(), "UPDATE invoices SET status = ?2 WHERE tenant_id = 't1' AND id = ?1", {id, status}));
    }
  }

  testing::TempStore store_;
};

TEST_F(Invoices, CountersAndTheNextNumber) {
  EXPECT_EQ(invoices::last_number(c(), "t1", "f1", 2026).value(), std::nullopt);
  EXPECT_FALSE(invoices::has_sequence(c(), "t1", "f1").value());
  EXPECT_EQ(invoices::next_counter(c(), "t1", "f1", 2026, 500).value(), 500);
  run("INSERT INTO invoice_sequence (tenant_id, company_id, year, last_number) VALUES "
      "('t1', 'f1', 2025, 512), ('t1', 'a', 0, 3), ('t2', 'f1', 2026, 9)");
  struct Case {
    const char* company;
    std::int64_t year;
    std::int64_t next;
  };
  const Case cases[] = {{"f1", 2025, 513}, {"f1", 2026, 1}, {"a", 0, 4}, {"b", 2026, 500}};
  for (const auto& k : cases)
    EXPECT_EQ(invoices::next_counter(c(), "t1", k.company, k.year, 500).value(), k.next) << k.company << k.year;
  EXPECT_EQ(invoices::counters(c(), "t1").value(), (std::vector<invoices::Counter>{{"a", 0, 3}, {"f1", 2025, 512}}));
  run("UPDATE invoice_sequence SET year = 4294967296 WHERE company_id = 'a'");
  EXPECT_FALSE(invoices::counters(c(), "t1"));
}

TEST_F(Invoices, DraftsUnderAnotherFirmAndIssuedFirms) {
  invoice("d2", "draft", "a", "c1", "", "2026-01-03");
  invoice("d1", "draft", "b", "c1", "", "2026-01-02");
  invoice("d0", "draft", "f1", "c1");
  invoice("i1", "issued", "a", "c1", "RE-1");
  EXPECT_EQ(invoices::drafts_under_other_firm(c(), "t1", "c1", "f1").value(), (std::vector<std::string>{"d1", "d2"}));
  EXPECT_TRUE(invoices::has_issued(c(), "t1", "a").value());
  EXPECT_FALSE(invoices::has_issued(c(), "t1", "b").value());
  EXPECT_EQ(invoices::move_draft(c(), "t1", "d1", "f1").value(), 1);
  EXPECT_EQ(invoices::move_draft(c(), "t1", "i1", "f1").value(), 0);
  EXPECT_EQ(invoices::drafts_under_other_firm(c(), "t1", "c1", "f1").value(), (std::vector<std::string>{"d2"}));
  // Several drafts without a number coexist; a number is unique across firms.
  auto twice = execute(c(),
                       "INSERT INTO invoices (tenant_id, id, kind, status, number, service_date, created_at, "
                       "created_by, company_id) VALUES ('t1', 'x', 'invoice', 'draft', 'RE-1', '2026-01-01', 'x', "
                       "'p', 'b')");
  EXPECT_FALSE(twice);
}

TEST_F(Invoices, IssuedInvoicesWithACombinedLine) {
  invoice("a", "draft", "f1", "c1", "RE-2");
  invoice("b", "draft", "f1", "c1", "RE-1");
  invoice("d", "draft", "f1", "c1");
  run("INSERT INTO invoice_lines (tenant_id, invoice_id, position, kind, name, quantity_hundredths, "
      "unit_price_cents, vat_rate_bp, line_total_cents, combined) VALUES "
      "('t1', 'a', 1, 'service', 'x', 100, 5, 1900, 5, '{\"close\":\"k1\"}'), "
      "('t1', 'a', 2, 'service', 'y', 100, 5, 1900, 5, '{\"close\":\"k1\"}'), "
      "('t1', 'b', 1, 'service', 'x', 100, 5, 1900, 5, '{\"close\":\"k1\"}'), "
      "('t1', 'd', 1, 'service', 'x', 100, 5, 1900, 5, '{\"close\":\"k1\"}');"
      "UPDATE invoices SET status = 'issued' WHERE id IN ('a', 'b');");
  EXPECT_EQ(invoices::issued_with_combined_line(c(), "t1", "\"k1\"").value(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(invoices::issued_with_combined_line(c(), "t1", "\"k2\"").value(), std::vector<std::string>{});
}

// The database itself keeps an issued invoice and its lines unchanged, except
// on a device, which replaces pulled rows whole.
TEST_F(Invoices, IssuedInvoicesAreFrozenOutsideTheDeviceRole) {
  struct Case {
    const char* role;  // nullptr: no role row
    const char* sql;
    bool ok;
  };
  const Case cases[] = {
      {nullptr, "UPDATE invoices SET recipient_name = 'X' WHERE id = 'i'", false},
      {"server", "UPDATE invoices SET recipient_name = 'X' WHERE id = 'i'", false},
      {"device", "UPDATE invoices SET recipient_name = 'X' WHERE id = 'i'", true},
      {"server", "DELETE FROM invoices WHERE id = 'i'", false},
      {"device", "DELETE FROM invoices WHERE id = 'i'", true},
      {"server", "UPDATE invoices SET status = 'cancelled', cancelled_by_id = 's' WHERE id = 'i'", true},
      {"server", "UPDATE invoices SET status = 'draft' WHERE id = 'i'", false},
      {"server", "UPDATE invoices SET pdf_sha256 = 'p1', render_error = NULL, sent_at = 'x' WHERE id = 'i'", true},
      {"server",
       "INSERT INTO invoice_lines (tenant_id, invoice_id, position, kind, name, quantity_hundredths, "
       "unit_price_cents, vat_rate_bp, line_total_cents) VALUES ('t1', 'i', 9, 'goods', 'n', 100, 1, 1900, 1)",
       false},
      {"server",
       "INSERT INTO invoice_lines (tenant_id, invoice_id, position, kind, name, quantity_hundredths, "
       "unit_price_cents, vat_rate_bp, line_total_cents) VALUES ('t1', 'none', 9, 'goods', 'n', 100, 1, 1900, 1)",
       true},
      {"device", "DELETE FROM invoice_lines WHERE invoice_id = 'i'", true},
      {"server", "UPDATE invoice_lines SET name = 'z' WHERE invoice_id = 'i'", false},
  };
  for (const auto& k : cases) {
    run("DELETE FROM meta WHERE key = 'role'; INSERT INTO meta (key, value) VALUES ('role', 'device');"
        "DELETE FROM invoice_lines; DELETE FROM invoices;");
    invoice("i", "draft", "f1", "c1", "RE-9");
    run("INSERT INTO invoice_lines (tenant_id, invoice_id, position, kind, name, quantity_hundredths, "
        "unit_price_cents, vat_rate_bp, line_total_cents) VALUES ('t1', 'i', 1, 'goods', 'n', 100, 1, 1900, 1);"
        "UPDATE invoices SET status = 'issued' WHERE id = 'i'; DELETE FROM meta WHERE key = 'role';");
    if (k.role) {
      ASSERT_TRUE(execute(c(), "INSERT INTO meta (key, value) VALUES ('role', ?1)", {k.role}));
    }
    auto r = execute(c(), k.sql);
    EXPECT_EQ(r.has_value(), k.ok) << (k.role ? k.role : "-") << ": " << k.sql;
    if (!r && !k.ok) {
      EXPECT_NE(r.error().message().find("invoice is frozen"), std::string::npos) << r.error().message();
    }
  }
}

TEST_F(Invoices, AnIssuedEInvoiceTakesItsXmlInTheIssuingUpdate) {
  run("INSERT INTO meta (key, value) VALUES ('role', 'server');"
      "INSERT INTO invoices (tenant_id, id, kind, status, service_date, created_at, created_by, e_invoice) VALUES "
      "('t1', 'e1', 'invoice', 'draft', '2026-01-01', 'x', 'p', 1), "
      "('t1', 'e2', 'invoice', 'draft', '2026-01-01', 'x', 'p', 1)");
  EXPECT_TRUE(execute(c(), "UPDATE invoices SET status = 'issued', number = 'R1', xml = '<x/>' WHERE id = 'e1'"));
  auto apart = execute(c(), "UPDATE invoices SET status = 'issued', number = 'R2' WHERE id = 'e2'");
  ASSERT_FALSE(apart);
  EXPECT_NE(apart.error().message().find("an issued e-invoice needs its xml"), std::string::npos);
  EXPECT_FALSE(execute(c(), "UPDATE invoices SET xml = '<y/>' WHERE id = 'e1'"));
  EXPECT_TRUE(execute(c(), "UPDATE invoices SET pdf_sha256 = 'a' WHERE id = 'e1'"));
  EXPECT_FALSE(execute(c(), "UPDATE invoices SET pdf_sha256 = 'b' WHERE id = 'e1'"));
}

TEST_F(Invoices, ATakenBackReminderFreesItsLevel) {
  const auto send = [&](std::string_view id) {
    return execute(c(),
                   "INSERT INTO invoice_reminders (tenant_id, id, invoice_id, level, way, sent_at, deadline, "
                   "open_cents, pdf_sha256, created_at, created_by) VALUES ('t1', ?1, 'i', 2, 'letter', 'x', "
                   "'2026-02-01', 100, 'h', 'x', 'p')",
                   {id});
  };
  EXPECT_TRUE(send("r1"));
  EXPECT_FALSE(send("r2"));
  run("UPDATE invoice_reminders SET removed_at = 'x', removed_by = 'p' WHERE id = 'r1'");
  EXPECT_TRUE(send("r2"));
}

}  // namespace
}  // namespace pelora::store
