#include "store/invoices/invoice_records.hpp"

#include <gtest/gtest.h>

#include "store/invoices/offer_records.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

constexpr std::string_view kLineColumns =
    "(tenant_id, invoice_id, position, kind, product_id, number, name, quantity_hundredths, unit_price_cents, "
    "vat_rate_bp, price_missing, line_total_cents, price_note, combined)";

class InvoiceRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(17, true));
    run("INSERT INTO invoices (tenant_id, id, case_id, kind, status, number, issued_at, service_date, "
        "recipient_name, totals_json, created_at, created_by, e_invoice, xml, company_id, currency, deposit) VALUES "
        "('t1', 'i1', 'c1', 'invoice', 'issued', 'RE-1', '2026-01-10', '2026-01-08', 'Erika Muster', "
        "'{\"rates\":[{\"vat_rate_bp\":1900,\"gross_cents\":119,\"net_cents\":100,\"vat_cents\":19}],"
        "\"outlay_cents\":50,\"total_cents\":169}', '2026-01-08T10:00:00Z', 'Anna', 1, '<x/>', 'f1', 'EUR', 0), "
        "('t1', 'i2', 'c1', 'invoice', 'draft', NULL, NULL, '2026-01-09', '', '{\"rates\":[],\"outlay_cents\":0,"
        "\"total_cents\":0}', '2026-01-09T10:00:00Z', 'Anna', 0, NULL, 'f1', 'EUR', 1), "
        "('t1', 'i3', 'c2', 'invoice', 'draft', NULL, NULL, '2026-01-09', '', '{\"rates\":[],\"outlay_cents\":0,"
        "\"total_cents\":0}', 'x', 'Anna', 0, NULL, 'f1', 'EUR', 0);");
    run(std::string("INSERT INTO invoice_lines ") + std::string(kLineColumns) +
        " VALUES ('t1', 'i1', 2, 'outlay', NULL, NULL, 'Gebühr', 100, 50, 0, 0, 50, '', ''), "
        "('t1', 'i1', 1, 'goods', 'p1', 'A-1', 'Urne', 100, 119, 1900, 0, 119, 'von Hand', "
        "'{\"close\":\"k\",\"firm\":\"f2\",\"number\":\"\",\"issued_at\":\"\"}'), "
        "('t1', 'i3', 1, 'service', NULL, NULL, 'Feier', 150, 100, 1900, 1, 150, '', 'kaputt')");
  }
  void run(std::string_view sql) { ASSERT_TRUE(db_.run(sql)); }
  Result<std::vector<invoices::VisibleInvoice>> of_case(std::string_view case_id, bool with_xml = false) {
    return invoices::visible(db_.store(), "t1", {"case_id = ?2", {"t1", case_id}, "id"}, with_xml);
  }
  testing::TempStore db_;
};

TEST_F(InvoiceRecords, TheInvoicesOfASightWithTheirLines) {
  auto list = of_case("c1").value();
  ASSERT_EQ(list.size(), 2u);
  const invoices::Invoice& i1 = list[0].invoice;
  EXPECT_EQ(list[0].tenant_id, "t1");
  EXPECT_EQ(i1.number, std::optional<std::string>("RE-1"));
  EXPECT_EQ(i1.issued_at, std::optional<time::Date>(time::Date(2026, 1, 10)));
  EXPECT_EQ(i1.service_date, time::Date(2026, 1, 8));
  EXPECT_EQ(i1.totals.total_cents, 169);
  ASSERT_EQ(i1.totals.rates.size(), 1u);
  EXPECT_EQ(i1.totals.rates[0].vat_cents, 19);
  // The XML text stays out of a list unless asked for; that it exists shows.
  EXPECT_EQ(i1.xml, std::nullopt);
  EXPECT_TRUE(i1.has_xml);
  EXPECT_EQ(i1.print, std::nullopt);
  ASSERT_EQ(i1.lines.size(), 2u);
  EXPECT_EQ(i1.lines[0], (invoices::InvoiceLine{domain::LineKind::Goods, "p1", "A-1", "Urne", 100, 119, 1900, false,
                                                "von Hand", CombinedInvoice{"k", "f2", "", ""}}));
  EXPECT_EQ(i1.lines[1].kind, domain::LineKind::Outlay);
  EXPECT_EQ(i1.lines[1].combined, std::nullopt);
  const invoices::Invoice& i2 = list[1].invoice;
  EXPECT_TRUE(i2.lines.empty());
  EXPECT_TRUE(i2.deposit);
  EXPECT_FALSE(i2.has_xml);
  EXPECT_EQ(i2.issued_at, std::nullopt);

  EXPECT_EQ(of_case("c1", true).value()[0].invoice.xml, std::optional<std::string>("<x/>"));
  // A malformed combined record is a line without one.
  auto c2 = of_case("c2").value();
  ASSERT_EQ(c2.size(), 1u);
  EXPECT_EQ(c2[0].invoice.lines.at(0).combined, std::nullopt);
  EXPECT_TRUE(c2[0].invoice.lines.at(0).price_missing);
}

TEST_F(InvoiceRecords, TheSightStaysWithinTheTenant) {
  auto other = invoices::visible(db_.store(), "t1", {"1", {"t2"}, "id"}, false);
  ASSERT_FALSE(other);
  EXPECT_EQ(other.error().code(), ErrorCode::TenantMismatch);
  EXPECT_FALSE(invoices::visible(db_.store(), "t1", {"1", {}, "id"}, false));
  EXPECT_FALSE(invoices::visible(db_.store(), "t2", {"1", {"t2"}, "id"}, false));
  // A condition that does not name the tenant still sees only its rows.
  run("INSERT INTO invoices (tenant_id, id, kind, status, service_date, created_at, created_by) VALUES "
      "('t2', 'x1', 'invoice', 'draft', '2026-01-01', 'x', 'p')");
  EXPECT_EQ(invoices::visible(db_.store(), "t1", {"?1 = ?1", {"t1"}, "id"}, false).value().size(), 3u);
  // The parameters must fit the condition.
  EXPECT_FALSE(invoices::visible(db_.store(), "t1", {"case_id = ?2", {"t1"}, "id"}, false));
}

TEST_F(InvoiceRecords, ARowThatDoesNotReadFailsTheList) {
  struct Case {
    const char* change;
    ErrorCode code;
  };
  const Case cases[] = {
      {"UPDATE invoices SET service_date = '2026-02-30' WHERE id = 'i2'", ErrorCode::Encoding},
      {"UPDATE invoices SET issued_at = 'gestern' WHERE id = 'i1'", ErrorCode::Encoding},
      {"UPDATE invoices SET totals_json = '{}' WHERE id = 'i2'", ErrorCode::Encoding},
      {"UPDATE invoices SET print_json = '{\"company\":[]}' WHERE id = 'i1'", ErrorCode::Encoding},
      {"UPDATE invoices SET version = 'eins' WHERE id = 'i1'", ErrorCode::Sqlite},
      {"UPDATE invoice_lines SET kind = 'rabatt' WHERE invoice_id = 'i1' AND position = 1", ErrorCode::Encoding},
  };
  for (const auto& k : cases) {
    run("SAVEPOINT s; PRAGMA ignore_check_constraints = ON;");
    run(k.change);
    auto list = of_case("c1");
    ASSERT_FALSE(list) << k.change;
    EXPECT_EQ(list.error().code(), k.code) << k.change << ": " << list.error().message();
    run("PRAGMA ignore_check_constraints = OFF; ROLLBACK TO s; RELEASE s;");
  }
  EXPECT_EQ(of_case("c1").value().size(), 2u);
}

TEST_F(InvoiceRecords, OffersOfASightWithTheirLines) {
  run("INSERT INTO offers (tenant_id, id, company_id, case_id, number, status, valid_until, recipient_name, "
      "totals_json, invoice_id, created_at, created_by) VALUES "
      "('t1', 'o1', 'f1', 'c1', 'AN-1', 'sent', '2026-02-01', 'Erika', '{\"rates\":[],\"outlay_cents\":0,"
      "\"total_cents\":500}', 'i2', '2026-01-01', 'Anna'), "
      "('t1', 'o2', 'f1', 'c1', 'AN-2', 'draft', '2026-02-02', '', '{\"rates\":[],\"outlay_cents\":0,"
      "\"total_cents\":0}', NULL, '2026-01-02', 'Anna'), "
      "('t1', 'o3', 'f1', NULL, 'AN-3', 'draft', '2026-02-02', '', '{}', NULL, '2026-01-03', 'Anna');"
      "INSERT INTO offer_lines (tenant_id, offer_id, position, kind, name, quantity_hundredths, unit_price_cents, "
      "vat_rate_bp, line_total_cents) VALUES ('t1', 'o1', 2, 'service', 'Feier', 100, 300, 1900, 300), "
      "('t1', 'o1', 1, 'goods', 'Urne', 100, 200, 700, 200);");
  auto list = offers::visible(db_.store(), "t1", {"case_id = ?2", {"t1", "c1"}, "created_at DESC, id DESC"}).value();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, "o2");
  EXPECT_TRUE(list[0].lines.empty());
  EXPECT_EQ(list[1].valid_until, time::Date(2026, 2, 1));
  EXPECT_EQ(list[1].totals.total_cents, 500);
  EXPECT_EQ(list[1].invoice_id, std::optional<std::string>("i2"));
  ASSERT_EQ(list[1].lines.size(), 2u);
  EXPECT_EQ(list[1].lines[0].name, "Urne");
  EXPECT_EQ(list[1].lines[1].vat_rate_bp, 1900u);
  // An offer whose totals do not read fails the list that holds it.
  auto all = offers::visible(db_.store(), "t1", {"1", {"t1"}, "id"});
  ASSERT_FALSE(all);
  EXPECT_EQ(all.error().code(), ErrorCode::Encoding);
  EXPECT_FALSE(offers::visible(db_.store(), "t1", {"1", {"t2"}, "id"}));
}

}  // namespace
}  // namespace pelora::store
