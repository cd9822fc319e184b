#include "domain/invoice/invoice_totals.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

InvoiceLine line(std::int64_t qty, std::int64_t price, std::uint32_t rate, LineKind kind = LineKind::Goods,
                 bool missing = false) {
  return InvoiceLine{kind, qty, price, rate, missing};
}

TEST(InvoiceTotals, LineAmountRoundsHalfAwayFromZero) {
  struct Case {
    std::int64_t qty, price, want;
  } cases[] = {
      {150, 333, 500},  {150, -333, -500}, {50, 1, 1},   {49, 1, 0},  {-50, 1, -1},
      {-49, 1, 0},      {100, 12345, 12345}, {0, 999, 0}, {250, 199, 498},
      // The exact product does not overflow before the division.
      {100000000000, 100000000, 100000000000000000},
  };
  for (const auto& c : cases) EXPECT_EQ(line_total(line(c.qty, c.price, 1900)), c.want) << c.qty << "x" << c.price;
}

TEST(InvoiceTotals, NetAndVatPerRate) {
  struct Case {
    std::int64_t gross;
    std::uint32_t rate;
    std::int64_t net;
  } cases[] = {
      {11900, 1900, 10000}, {1000, 700, 935}, {10000, 810, 9251}, {-1000, 700, -935}, {0, 1900, 0},
      {1, 1900, 1},         {5, 0, 5},        {107, 700, 100},
  };
  for (const auto& c : cases) {
    auto t = invoice_totals({line(100, c.gross, c.rate)});
    ASSERT_EQ(t.rates.size(), 1u);
    EXPECT_EQ(t.rates[0].net_cents, c.net) << c.gross << "@" << c.rate;
    EXPECT_EQ(t.rates[0].vat_cents, c.gross - c.net);
  }
}

TEST(InvoiceTotals, GroupsRatesAscendingAndOutlaysApart) {
  auto t = invoice_totals({line(100, 1070, 700), line(200, 5950, 1900), line(100, 535, 700),
                           line(100, 2500, 1900, LineKind::Outlay), line(150, 1000, 0, LineKind::Service, true)});
  Totals want{{{0, 1500, 1500, 0}, {700, 1605, 1500, 105}, {1900, 11900, 10000, 1900}}, 2500, 17505};
  EXPECT_EQ(t, want);

  auto outlays = invoice_totals({line(100, 300, 1900, LineKind::Outlay), line(100, 200, 700, LineKind::Outlay)});
  EXPECT_TRUE(outlays.rates.empty());
  EXPECT_EQ(outlays.outlay_cents, 500);
  EXPECT_EQ(outlays.total_cents, 500);
}

TEST(InvoiceTotals, AmountDueAfterDeposits) {
  Totals t{{}, 0, 10000};
  EXPECT_EQ(amount_due(t, {}), 10000);
  Deduction d1{"d1", "R-1", "2025-01-01T10:00:00Z", Totals{{}, 0, 3000}};
  Deduction d2{"d2", "R-2", "2025-02-01T10:00:00Z", Totals{{}, 0, 9000}};
  EXPECT_EQ(amount_due(t, {d1}), 7000);
  EXPECT_EQ(amount_due(t, {d1, d2}), -2000);
}

struct ProblemFixture : ::testing::Test {
  Recipient full{"Anna Muster", "", "Hauptstraße 5", "10115", "Berlin", "", "anna@example.org"};
  EInvoiceInput company{"030 123", "info@example.org", "DE", "DE123456789", "", "", false};
  std::vector<InvoiceLine> lines{line(100, 10000, 1900)};
};

TEST_F(ProblemFixture, IssueChecksInOrder) {
  EXPECT_TRUE(invoice_problems(true, full, lines, false, company).empty());

  Recipient blank{};
  EXPECT_EQ(invoice_problems(false, blank, {}, false, company),
            (std::vector<std::string>{"Firmendaten fehlen (Einstellungen › Firma).",
                                      "Empfänger: Name und Anschrift fehlen.", "Keine Positionen."}));

  std::vector<InvoiceLine> missing{line(100, 0, 1900), line(100, 0, 1900, LineKind::Goods, true), line(100, 0, 700),
                                   line(100, 0, 700), line(100, 0, 1900, LineKind::Goods, true)};
  Recipient no_city = full;
  no_city.recipient_city = "  ";
  EXPECT_EQ(invoice_problems(true, no_city, missing, false, company),
            (std::vector<std::string>{"Empfänger: Name und Anschrift fehlen.", "Position 2: Preis fehlt.",
                                      "Position 5: Preis fehlt.", "Summe muss größer als 0 sein."}));
}

TEST_F(ProblemFixture, SumCheckSkipsCancellations) {
  std::vector<InvoiceLine> negative{line(100, -5000, 1900)};
  EXPECT_TRUE(invoice_problems(true, full, negative, true, company).empty());
  EXPECT_EQ(invoice_problems(true, full, negative, false, company),
            std::vector<std::string>{"Summe muss größer als 0 sein."});
}

TEST_F(ProblemFixture, EInvoiceRecipientChecks) {
  struct Case {
    const char* country;
    const char* postcode;
    const char* email;
    const char* reference;
    std::vector<std::string> want;
  } cases[] = {
      {"", "10115", "a@b.de", "", {}},
      {"Österreich", "1010", "a@b.de", "", {}},
      {"AT", "1010", "a@b.de", "", {}},
      {"Schweiz", "8000", "a@b.de", "992-90009-96", {}},
      {"österreich", "1010", "a@b.de", "Bestellung 4711", {}},
      {"", "1010", "a@b.de", "", {"E-Rechnung: PLZ mit 5 Ziffern – oder das Land des Empfängers wählen."}},
      {"DE", "D-12345", "a@b.de", "", {"E-Rechnung: PLZ mit 5 Ziffern – oder das Land des Empfängers wählen."}},
      {"Atlantis", "1010", "a@b.de", "", {"E-Rechnung: Land des Empfängers unbekannt."}},
      {"at", "1010", "a@b.de", "", {"E-Rechnung: Land des Empfängers unbekannt."}},
      {"", "10115", " ", "", {"E-Rechnung: E-Mail des Empfängers fehlt."}},
      {"", "10115", "a@b.de", "992-90009-97", {"E-Rechnung: Leitweg-ID: Prüfziffer stimmt nicht."}},
  };
  for (const auto& c : cases) {
    Recipient r = full;
    r.recipient_country = c.country;
    r.recipient_postcode = c.postcode;
    r.recipient_email = c.email;
    EInvoiceInput e = company;
    e.e_invoice = true;
    e.buyer_reference = c.reference;
    EXPECT_EQ(invoice_problems(true, r, lines, false, e), c.want) << c.country << " " << c.postcode;
    e.e_invoice = false;
    EXPECT_TRUE(invoice_problems(true, r, lines, false, e).empty());
  }
}

TEST(EInvoiceCompany, Checks) {
  const std::string contact = "E-Rechnung: Telefon und E-Mail der Firma fehlen (Einstellungen › Firma).";
  const std::string only_de = "E-Rechnung gibt es nur für Firmen in Deutschland.";
  const std::string unknown = "E-Rechnung: Land der Firma wird nicht erkannt.";
  const std::string no_tax = "E-Rechnung: Steuernummer oder USt-IdNr. der Firma fehlt (Einstellungen › Firma).";
  const std::string bad_vat = "E-Rechnung: USt-IdNr. der Firma ist ungültig (z. B. DE123456789).";
  struct Case {
    EInvoiceInput in;
    std::vector<std::string> want;
  } cases[] = {
      {{"1", "a@b", "DE", "DE123456789", ""}, {}},
      {{"1", "a@b", "", "DE 123 456 789", ""}, {}},
      {{"1", "a@b", "Deutschland", "", "12/345/67890"}, {}},
      {{"1", "", "DE", "DE123456789", ""}, {contact}},
      {{"", "", "DE", "DE123456789", ""}, {contact}},
      {{"1", "a@b", "CH", "CHE123456789", ""}, {only_de}},
      {{"1", "a@b", "FR", "ATU12345678", ""}, {only_de}},
      {{"1", "a@b", "XX", "DE123456789", ""}, {unknown}},
      {{"1", "a@b", "DE", "", " "}, {no_tax}},
      {{"1", "a@b", "DE", "D1234567", ""}, {bad_vat}},
      {{"1", "a@b", "DE", "de123456789", ""}, {bad_vat}},
      {{"1", "a@b", "DE", "DE12ä", ""}, {bad_vat}},
      {{"1", "a@b", "DE", "DE1", ""}, {bad_vat}},
      {{"1", "a@b", "DE", "DE12345678901234", ""}, {bad_vat}},
      {{"", "a@b", "XX", "", ""}, {contact, unknown, no_tax}},
  };
  for (const auto& c : cases) EXPECT_EQ(e_invoice_company_problems(c.in), c.want) << c.in.vat_id << c.in.country;
}

}  // namespace
}  // namespace pelora::domain

#include "support/json/json.hpp"

namespace pelora::domain {
namespace {

TEST(InvoiceTotals, Json) {
  Totals t{{{700, 1070, 1000, 70}}, 500, 1570};
  EXPECT_EQ(json::to_text(t),
            R"({"rates":[{"vat_rate_bp":700,"gross_cents":1070,"net_cents":1000,"vat_cents":70}],)"
            R"("outlay_cents":500,"total_cents":1570})");
  Deduction d{"d1", "R-2025-0001", "2025-03-01T10:00:00Z", t};
  EXPECT_EQ(*json::from_text<Deduction>(json::to_text(d)), d);
}

}  // namespace
}  // namespace pelora::domain
