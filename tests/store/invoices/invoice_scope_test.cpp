#include "store/invoices/invoice_scope.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "store/db/meta.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

// A device holding invoice data of every kind, next to data that is not
// invoice data and must stay.
constexpr std::string_view kSeed =
    "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) "
    "VALUES ('t1', 'd', 1, 'D', '{}', 'x');"
    "INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, clock, created_at, updated_at) "
    "VALUES ('t1', 'c1', 'd', 1, 1, 1, 'x', 'x');"
    "INSERT INTO companies (tenant_id, id, name, created_at, payment_days, number_pattern, start_number, "
    "mail_body, datev_advisor, datev_chart, datev_options, zugferd, company_name) VALUES "
    "('t1', 'f1', 'Haupt', 'x', 30, 'R-{NNNN}', 500, 'Hallo', 1234, 'skr04', '{\"x\":1}', 1, 'Muster GmbH'), "
    "('t1', 'f2', 'Zweit', 'x', 14, 'RE-{JJJJ}-{NNNN}', 1, '', NULL, 'skr03', '{}', 0, '');"
    "INSERT INTO invoices (tenant_id, id, case_id, kind, status, number, service_date, created_at, created_by, "
    "pdf_sha256) VALUES ('t1', 'i1', 'c1', 'invoice', 'draft', 'RE-1', '2026-01-01', 'x', 'p', 'h-inv'), "
    "('t1', 'i2', 'c1', 'invoice', 'draft', 'RE-2', '2026-01-01', 'x', 'p', 'h-shared');"
    "UPDATE invoices SET status = 'issued';"
    "INSERT INTO invoice_lines (tenant_id, invoice_id, position, kind, name, quantity_hundredths, unit_price_cents, "
    "vat_rate_bp, line_total_cents) VALUES ('t1', 'i1', 1, 'goods', 'Sarg', 100, 5, 1900, 5);"
    "INSERT INTO invoice_deductions (tenant_id, invoice_id, position, deposit_id, deposit_number, "
    "deposit_issued_at, totals_json, gross_cents) VALUES ('t1', 'i1', 1, 'i2', 'RE-2', '2026-01-01', '{}', 5);"
    "INSERT INTO invoice_payments (tenant_id, id, invoice_id, paid_on, amount_cents, method, created_at, "
    "created_by) VALUES ('t1', 'pay1', 'i1', '2026-01-05', 5, 'cash', 'x', 'p');"
    "INSERT INTO invoice_reminders (tenant_id, id, invoice_id, level, way, sent_at, deadline, open_cents, "
    "pdf_sha256, created_at, created_by) VALUES ('t1', 'r1', 'i1', 1, 'email', 'x', '2026-02-01', 5, 'h-rem', "
    "'x', 'p');"
    "INSERT INTO invoice_sequence (tenant_id, company_id, year, last_number) VALUES ('t1', 'f1', 2026, 2);"
    "INSERT INTO offers (tenant_id, id, company_id, number, valid_until, created_at, created_by) VALUES "
    "('t1', 'o1', 'f1', 'AN-1', '2026-02-01', 'x', 'p');"
    "INSERT INTO offer_lines (tenant_id, offer_id, position, kind, name, quantity_hundredths, unit_price_cents, "
    "vat_rate_bp, line_total_cents) VALUES ('t1', 'o1', 1, 'goods', 'Sarg', 100, 5, 1900, 5);"
    "INSERT INTO customers (tenant_id, id, name, name_key, created_at) VALUES ('t1', 'k1', 'Muster', 'muster', 'x');"
    "INSERT INTO case_payers (tenant_id, case_id, payer_id, updated_at) VALUES ('t1', 'c1', 'p1', 'x');"
    "INSERT INTO payers (tenant_id, id, name, created_at, updated_at) VALUES ('t1', 'p1', 'Sozialamt', 'x', 'x');"
    "INSERT INTO documents (tenant_id, id, case_id, document_id, template, values_json, idempotency_key, "
    "created_at, pdf_sha256) VALUES ('t1', 'v1', 'c1', 'd', 'L1', '{}', 'v1', 'x', 'h-shared');"
    "INSERT INTO pdf_files (tenant_id, sha256, bytes) VALUES ('t1', 'h-inv', x'01'), ('t1', 'h-shared', x'02'), "
    "('t1', 'h-rem', x'03'), ('t1', 'h-other', x'04');"
    "INSERT INTO sync_tombstones (tenant_id, kind, id) VALUES ('t1', 'customer', 'k0'), ('t1', 'invoice', 'i0'), "
    "('t1', 'offer', 'o0'), ('t1', 'payers', 'p0');"
    "INSERT INTO tasks (tenant_id, id, case_id, name, automation, status, idempotency_key, created_at, "
    "subject_kind, subject_id) VALUES "
    "('t1', 'k-inv', NULL, 'Rechnung offen', 'human_required', 'open', 'k-inv', 'x', 'invoice', 'i1'), "
    "('t1', 'k-case', 'c1', 'Urkunde', 'human_required', 'open', 'k-case', 'x', 'case', 'c1');"
    "INSERT INTO meta (key, value) VALUES ('invoice_cursor', '57');";

class InvoiceScope_ : public ::testing::Test {
 protected:
  Connection& c() { return db_->c(); }
  Store& store() { return db_->store(); }
  std::int64_t count(std::string_view sql) { return query_row(c(), sql, {}, col_integer).value(); }
  void seed_all() {
    auto r = execute_script(c(), kSeed);
    ASSERT_TRUE(r) << r.error().message();
  }
  // What is left of the seeded invoice data, in a fixed order.
  std::vector<std::int64_t> left() {
    return {count("SELECT COUNT(*) FROM invoices"),
            count("SELECT COUNT(*) FROM invoice_lines"),
            count("SELECT COUNT(*) FROM invoice_deductions"),
            count("SELECT COUNT(*) FROM invoice_payments"),
            count("SELECT COUNT(*) FROM invoice_reminders"),
            count("SELECT COUNT(*) FROM invoice_sequence"),
            count("SELECT COUNT(*) FROM offers"),
            count("SELECT COUNT(*) FROM offer_lines"),
            count("SELECT COUNT(*) FROM customers"),
            count("SELECT COUNT(*) FROM case_payers")};
  }
  std::unique_ptr<testing::TempStore> db_ = std::make_unique<testing::TempStore>();
};

TEST_F(InvoiceScope_, OnlyANarrowerScopeDropsTheInvoiceData) {
  struct Case {
    const char* stored;  // nullptr: never recorded
    InvoiceScope scope;
    bool drops;
  };
  const Case cases[] = {
      {nullptr, InvoiceScope::all, false},   {nullptr, InvoiceScope::profile, true},
      {"all", InvoiceScope::all, false},     {"all", InvoiceScope::profile, true},
      {"profile", InvoiceScope::all, false}, {"profile", InvoiceScope::none, true},
      {"none", InvoiceScope::none, false},   {"kaputt", InvoiceScope::none, true},
  };
  for (const auto& k : cases) {
    db_.reset();  // the folder of a store goes with it
    db_ = std::make_unique<testing::TempStore>();
    ASSERT_TRUE(db_->open(40, true));
    seed_all();
    if (k.stored) {
      ASSERT_TRUE(meta::set(c(), "invoice_scope", k.stored));
    }
    ASSERT_TRUE(set_invoice_scope(store(), "t1", k.scope)) << (k.stored ? k.stored : "-");
    EXPECT_EQ(meta::get(c(), "invoice_scope").value(), std::optional<std::string>(invoice_scope_key(k.scope)));
    const std::int64_t kept = k.drops ? 0 : 1;
    const std::vector<std::int64_t> full = {2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(left(), k.drops ? std::vector<std::int64_t>(10, 0) : full) << (k.stored ? k.stored : "-");
    EXPECT_EQ(meta::get(c(), "invoice_cursor").value(), std::optional<std::string>(k.drops ? "0" : "57"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tasks WHERE subject_kind = 'invoice'"), kept);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sync_tombstones"), k.drops ? 1 : 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM pdf_files"), k.drops ? 2 : 4);
    // What is not invoice data stays.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tasks WHERE id = 'k-case'") + count("SELECT COUNT(*) FROM payers") +
                  count("SELECT COUNT(*) FROM documents"),
              3);
  }
}

TEST_F(InvoiceScope_, TheFirmsGetTheirDefaultInvoiceSettingsBack) {
  ASSERT_TRUE(db_->open(60, true));
  seed_all();
  ASSERT_TRUE(set_invoice_scope(store(), "t1", InvoiceScope::none));
  // The PDFs that documents still need, and PDFs of nothing invoiced, stay.
  EXPECT_EQ(query_rows(c(), "SELECT sha256 FROM pdf_files ORDER BY sha256", {}, col_text).value(),
            (std::vector<std::string>{"h-other", "h-shared"}));
  EXPECT_EQ(query_rows(c(),
                       "SELECT id || '|' || payment_days || '|' || number_pattern || '|' || start_number || '|' || "
                       "mail_body || '|' || ifnull(datev_advisor, '-') || '|' || datev_chart || '|' || "
                       "datev_options || '|' || zugferd || '|' || company_name FROM companies ORDER BY id",
                       {}, col_text)
                .value(),
            (std::vector<std::string>{"f1|14|RE-{JJJJ}-{NNNN}|1||-|skr03|{}|0|Muster GmbH",
                                      "f2|14|RE-{JJJJ}-{NNNN}|1||-|skr03|{}|0|"}));
}

TEST_F(InvoiceScope_, TheServerKeepsItsInvoicesAndOtherTenantsAreRefused) {
  ASSERT_TRUE(db_->open(61, false));
  ASSERT_TRUE(execute_script(c(),
                             "INSERT INTO invoices (tenant_id, id, kind, status, service_date, created_at, "
                             "created_by) VALUES ('t1', 'd1', 'invoice', 'draft', '2026-01-01', 'x', 'p')"));
  ASSERT_TRUE(set_invoice_scope(store(), "t1", InvoiceScope::none));
  EXPECT_EQ(count("SELECT COUNT(*) FROM invoices"), 1);
  EXPECT_EQ(meta::get(c(), "invoice_scope").value(), std::optional<std::string>("none"));
  EXPECT_FALSE(set_invoice_scope(store(), "t2", InvoiceScope::none));
}

TEST(InvoiceScopeKeys, RoundTrip) {
  for (InvoiceScope s : {InvoiceScope::none, InvoiceScope::profile, InvoiceScope::all})
    EXPECT_EQ(invoice_scope_from_key(invoice_scope_key(s)), s);
  EXPECT_EQ(invoice_scope_from_key("All"), std::nullopt);
}

}  // namespace
}  // namespace pelora::store
