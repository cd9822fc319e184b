#include <gtest/gtest.h>

#include "store/invoices/invoice_payments.hpp"
#include "store/invoices/invoice_records.hpp"
#include "store/invoices/invoice_reminders.hpp"
#include "store/invoices/offer_records.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

constexpr std::string_view kTotals = R"({"rates":[],"outlay_cents":0,"total_cents":)";

std::string totals(int cents) {
  return std::string(kTotals) + std::to_string(cents) + "}";
}

// One case with deposit invoices, a draft final invoice, an issued final
// invoice that froze its deductions, payments and reminders.
class InvoiceLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(21, true));
    // id, case, status, number, issued, deposit, firm, currency
    struct Row {
      const char *id, *case_id, *status, *number, *issued;
      int deposit;
      const char *company, *currency;
      int cents;
    };
    const Row rows[] = {
        {"a10", "c1", "issued", "AB-10", "2026-02-01", 1, "f1", "EUR", 1000},
        {"a9", "c1", "issued", "AB-9", "2026-02-01", 1, "f1", "EUR", 900},
        {"a-old", "c1", "issued", "AB-1", "2026-01-01", 1, "f1", "EUR", 100},    // deducted by an issued final
        {"a-again", "c1", "issued", "AB-2", "2026-01-02", 1, "f1", "EUR", 200},  // only a cancelled final took it
        {"a-other", "c1", "issued", "AB-3", "2026-01-03", 1, "f2", "EUR", 300},  // another firm
        {"a-chf", "c1", "issued", "AB-4", "2026-01-04", 1, "f1", "CHF", 400},    // another currency
        {"a-draft", "c1", "draft", nullptr, nullptr, 1, "f1", "EUR", 500},       // not issued
        {"final", "c1", "issued", "RE-1", "2026-01-05", 0, "f1", "EUR", 0},
        {"final-x", "c1", "cancelled", "RE-2", "2026-01-06", 0, "f1", "EUR", 0},
        {"draft", "c1", "draft", nullptr, nullptr, 0, "f1", "EUR", 0},
        {"loose", nullptr, "draft", nullptr, nullptr, 0, "f1", "EUR", 0},
    };
    for (const Row& r : rows) {
      auto done = execute(db_.c(),
                          "INSERT INTO invoices (tenant_id, id, case_id, kind, status, number, issued_at, "
                          "service_date, totals_json, created_at, created_by, company_id, currency, deposit) "
                          "VALUES ('t1', ?1, ?2, 'invoice', ?3, ?4, ?5, '2026-01-01', ?6, 'x', 'Anna', ?7, ?8, ?9)",
                          {r.id, r.case_id ? Value(r.case_id) : Value(), r.status, r.number ? Value(r.number) : Value(),
                           r.issued ? Value(r.issued) : Value(), totals(r.cents), r.company, r.currency, r.deposit});
      ASSERT_TRUE(done) << done.error().message();
    }
    run("INSERT INTO invoice_deductions (tenant_id, invoice_id, position, deposit_id, deposit_number, "
        "deposit_issued_at, totals_json, gross_cents) VALUES "
        "('t1', 'final', 2, 'a-old', 'AB-1', '2026-01-01', '" +
        totals(100) +
        "', 100), "
        "('t1', 'final', 1, 'a-zero', 'AB-0', '2025-12-01', '" +
        totals(50) +
        "', 50), "
        "('t1', 'final-x', 1, 'a-again', 'AB-2', '2026-01-02', '" +
        totals(200) +
        "', 200);"
        "INSERT INTO invoice_lines (tenant_id, invoice_id, position, kind, name, quantity_hundredths, "
        "unit_price_cents, vat_rate_bp, line_total_cents) VALUES ('t1', 'final', 1, 'service', 'Feier', 100, 10, 0, "
        "10);"
        "INSERT INTO invoice_payments (tenant_id, id, invoice_id, paid_on, amount_cents, method, note, created_at, "
        "created_by, removed_at, removed_by, transferred_from) VALUES "
        "('t1', 'p3', 'final', '2026-02-01', -20, 'cash', 'zurück', '2026-02-01T09:00:00Z', 'Anna', NULL, NULL, NULL), "
        "('t1', 'p2', 'final', '2026-01-20', 50, 'card', '', '2026-01-20T10:00:00Z', 'Anna', 'y', 'Ben', 'final-x'), "
        "('t1', 'p1', 'final', '2026-01-20', 70, 'transfer', '', '2026-01-20T09:00:00Z', 'Anna', NULL, NULL, NULL), "
        "('t1', 'p9', 'a9', '2026-01-20', 70, 'other', '', 'x', 'Anna', NULL, NULL, NULL);"
        "INSERT INTO invoice_reminders (tenant_id, id, invoice_id, level, way, sent_at, deadline, open_cents, "
        "recipient, with_copy, pdf_sha256, created_at, created_by, removed_at, removed_by) VALUES "
        "('t1', 'r1', 'final', 1, 'letter', '2026-03-01T08:00:00Z', '2026-03-15', 900, 'Erika', 1, 'h', 'x', 'Anna', "
        "'y', 'Ben');");
  }
  void run(const std::string& sql) {
    auto r = execute_script(db_.c(), sql);
    ASSERT_TRUE(r) << r.error().message();
  }
  std::vector<std::string> deposit_ids(std::string_view id) {
    std::vector<std::string> out;
    const invoices::Invoice invoice = invoices::load(db_.c(), "t1", id).value();
    for (const domain::Deduction& d : invoice.deductions) out.push_back(d.deposit_id);
    return out;
  }
  testing::TempStore db_;
};

TEST_F(InvoiceLoad, AnInvoiceComesWithItsXmlLinesDeductionsAndPayments) {
  run("UPDATE invoices SET xml = '<x/>' WHERE id = 'final'");
  auto final = invoices::by_id(db_.store(), "t1", "final").value();
  EXPECT_EQ(final.xml, std::optional<std::string>("<x/>"));
  ASSERT_EQ(final.lines.size(), 1u);
  EXPECT_EQ(final.lines[0].name, "Feier");
  ASSERT_EQ(final.deductions.size(), 2u);
  EXPECT_EQ(final.deductions[0], (domain::Deduction{"a-zero", "AB-0", "2025-12-01", {{}, 0, 50}}));
  // Payments by date, then recording time; removed and refunded ones included.
  ASSERT_EQ(final.payments.size(), 3u);
  EXPECT_EQ(final.payments[0].id, "p1");
  EXPECT_EQ(final.payments[1], (invoice_payments::Payment{"p2", "final", time::Date(2026, 1, 20), 50,
                                                          invoice_payments::PaymentMethod::card, "",
                                                          "2026-01-20T10:00:00Z", "Anna", "y", "Ben", "final-x"}));
  EXPECT_EQ(final.payments[2].amount_cents, -20);
  EXPECT_TRUE(invoices::load(db_.c(), "t1", "draft").value().payments.empty());
}

TEST_F(InvoiceLoad, DeductionsAreStoredOrWorkedOutForADraftFinalInvoice) {
  // The draft's open deposits: issued, same firm and currency, not taken by
  // an issued final invoice; same day sorted by the shorter number first.
  EXPECT_EQ(deposit_ids("draft"), (std::vector<std::string>{"a-again", "a9", "a10"}));
  // Drafts without a case, deposit invoices and issued or cancelled invoices
  // keep what is stored (here: nothing for the first two).
  EXPECT_TRUE(deposit_ids("loose").empty());
  EXPECT_TRUE(deposit_ids("a-draft").empty());
  EXPECT_EQ(deposit_ids("final-x"), (std::vector<std::string>{"a-again"}));
}

TEST_F(InvoiceLoad, ALoadFailsAsAWhole) {
  struct Case {
    const char* name;
    const char* sql;
    ErrorCode code;
  };
  const Case cases[] = {
      {"bad line kind",
       "INSERT INTO invoice_lines (tenant_id, invoice_id, position, kind, name, quantity_hundredths, "
       "unit_price_cents, vat_rate_bp, line_total_cents) VALUES ('t1', 'final', 2, 'gift', 'x', 100, 1, 0, 1)",
       ErrorCode::Encoding},
      {"bad deduction totals", "UPDATE invoice_deductions SET totals_json = 'kaputt' WHERE position = 1",
       ErrorCode::Encoding},
      {"bad payment date", "UPDATE invoice_payments SET paid_on = '2026-13-01' WHERE id = 'p1'", ErrorCode::Sqlite},
      {"bad payment method", "UPDATE invoice_payments SET method = 'Cash' WHERE id = 'p1'", ErrorCode::Sqlite},
  };
  run("PRAGMA ignore_check_constraints = ON");
  for (const Case& k : cases) {
    run("SAVEPOINT k");
    run(k.sql);
    auto loaded = invoices::load(db_.c(), "t1", "final");
    ASSERT_FALSE(loaded) << k.name;
    EXPECT_EQ(loaded.error().code(), k.code) << k.name << ": " << loaded.error().message();
    run("ROLLBACK TO k; RELEASE k");
  }
  run("UPDATE invoice_payments SET method = 'Cash' WHERE id = 'p1'");
  EXPECT_NE(invoices::load(db_.c(), "t1", "final").error().message().find("unknown payment method `Cash`"),
            std::string::npos);

  auto unknown = invoices::load(db_.c(), "t1", "nope");
  EXPECT_EQ(unknown.error().message(), "unknown invoice `nope`");
  EXPECT_TRUE(invoices::by_id(db_.store(), "t2", "final").error().is(ErrorCode::TenantMismatch));
}

TEST_F(InvoiceLoad, PaymentsOfManyInvoicesAreGroupedByInvoice) {
  auto grouped =
      invoice_payments::by_invoice(db_.c(), "invoice_id IN (SELECT id FROM invoices WHERE case_id = ?2)", {"t1", "c1"})
          .value();
  EXPECT_EQ(grouped.size(), 2u);
  EXPECT_EQ(grouped.at("final").size(), 3u);
  EXPECT_EQ(grouped.at("a9")[0].method, invoice_payments::PaymentMethod::other);
  EXPECT_FALSE(grouped.contains("draft"));
  EXPECT_FALSE(invoice_payments::by_invoice(db_.c(), "invoice_id = ?2", {"t1"}));  // a parameter short
}

TEST_F(InvoiceLoad, RemindersByIdIncludeTakenBackOnes) {
  auto r = invoice_reminders::get(db_.c(), "t1", "r1").value();
  EXPECT_EQ(r,
            (invoice_reminders::Reminder{"r1", "final", 1, ReminderWay::letter, "2026-03-01T08:00:00Z",
                                         time::Date(2026, 3, 15), 900, "Erika", true, "h", "x", "Anna", "y", "Ben"}));
  EXPECT_EQ(invoice_reminders::get(db_.c(), "t1", "r7").error().message(), "Diese Zahlungserinnerung gibt es nicht.");
  EXPECT_TRUE(invoice_reminders::get(db_.c(), "t2", "r1").error().is(ErrorCode::UnknownReminder));
  // Several invoices at once: by sending time, then level.
  run("INSERT INTO invoice_reminders (tenant_id, id, invoice_id, level, way, sent_at, deadline, open_cents, "
      "pdf_sha256, created_at, created_by) VALUES "
      "('t1', 'r3', 'final', 1, 'email', '2026-03-02T08:00:00Z', '2026-03-16', 900, 'h', 'x', 'Anna'), "
      "('t1', 'r2', 'final', 2, 'email', '2026-03-01T08:00:00Z', '2026-03-20', 900, 'h', 'x', 'Anna'), "
      "('t1', 'r9', 'a9', 1, 'email', '2026-03-01T08:00:00Z', '2026-03-20', 900, 'h', 'x', 'Anna')");
  const auto grouped = invoice_reminders::by_invoice(db_.c(), "invoice_id = ?2", {"t1", "final"}).value();
  ASSERT_EQ(grouped.size(), 1u);
  std::vector<std::string> ids;
  for (const auto& m : grouped.at("final")) ids.push_back(m.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"r1", "r2", "r3"}));

  run("PRAGMA ignore_check_constraints = ON");
  const char* damaged[] = {"way = 'fax'", "level = 300", "deadline = '15.03.2026'"};
  for (const char* set : damaged) {
    run("SAVEPOINT k");
    run(std::string("UPDATE invoice_reminders SET ") + set + " WHERE id = 'r1'");
    auto bad = invoice_reminders::get(db_.c(), "t1", "r1");
    ASSERT_FALSE(bad) << set;
    EXPECT_TRUE(bad.error().is(ErrorCode::Sqlite)) << set;
    run("ROLLBACK TO k; RELEASE k");
  }
  run("UPDATE invoice_reminders SET way = 'fax' WHERE id = 'r1'");
  EXPECT_NE(invoice_reminders::get(db_.c(), "t1", "r1").error().message().find("unknown reminder way `fax`"),
            std::string::npos);
}

TEST_F(InvoiceLoad, AnOfferById) {
  run("INSERT INTO offers (tenant_id, id, company_id, case_id, number, valid_until, totals_json, created_at, "
      "created_by) VALUES ('t1', 'o1', 'f1', 'c1', 'AN-1', '2026-04-30', '" +
      totals(7) +
      "', 'x', 'Anna'), "
      "('t1', 'o2', 'f1', NULL, 'AN-2', 'bald', '" +
      totals(0) +
      "', 'x', 'Anna');"
      "INSERT INTO offer_lines (tenant_id, offer_id, position, kind, name, quantity_hundredths, unit_price_cents, "
      "vat_rate_bp, line_total_cents) VALUES ('t1', 'o1', 2, 'goods', 'Sarg', 100, 5, 0, 5), "
      "('t1', 'o1', 1, 'outlay', 'Gebühr', 100, 2, 0, 2);");
  auto o1 = offers::by_id(db_.store(), "t1", "o1").value();
  EXPECT_EQ(o1.valid_until, time::Date(2026, 4, 30));
  EXPECT_EQ(o1.totals.total_cents, 7);
  ASSERT_EQ(o1.lines.size(), 2u);
  EXPECT_EQ(o1.lines[0].name, "Gebühr");
  EXPECT_TRUE(offers::load(db_.c(), "t1", "o2").error().is(ErrorCode::Encoding));
  EXPECT_EQ(offers::load(db_.c(), "t1", "o3").error().message(), "Dieses Angebot gibt es nicht.");
  EXPECT_TRUE(offers::by_id(db_.store(), "t2", "o1").error().is(ErrorCode::TenantMismatch));
}

}  // namespace
}  // namespace pelora::store
