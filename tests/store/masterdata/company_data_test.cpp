// The sender block of a firm or branch, its printed lines and whether the
// firm's data suffice for invoices.
#include "store/masterdata/company_data.hpp"

#include <gtest/gtest.h>

#include "store/db/store.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

constexpr const char* kGermanIban = "DE89370400440532013000";
constexpr const char* kSwissIban = "CH9300762011623852957";
constexpr const char* kQrIban = "CH4431999123000889012";

CompanyLegal firm(std::string country = "DE") {
  CompanyLegal f;
  f.company_name = "Bestattungen Muster";
  f.street = "Hauptstraße 1";
  f.postcode = "12345";
  f.city = "Berlin";
  f.country = std::move(country);
  f.phone = "030 1";
  f.email = "info@muster.de";
  f.tax_number = "12/345/67890";
  return f;
}

BankAccount account(std::string id, std::string iban, bool is_default, std::string qr_iban = "") {
  return BankAccount{id, std::move(iban), "BIC-" + id, "Bank " + id, std::move(qr_iban), is_default};
}

TEST(CompanyData, TheChosenAccount) {
  const std::vector<BankAccount> accounts = {account("a", kGermanIban, false), account("b", kGermanIban, true),
                                             account("c", kGermanIban, true)};
  struct Row {
    std::optional<std::string> branch_account;  // none: no branch
    std::vector<BankAccount> accounts;
    std::string chosen;  // empty: no account
  };
  const Row rows[] = {
      {std::nullopt, accounts, "b"},
      {"a", accounts, "a"},
      {"other-firms", accounts, "b"},  // only the firm's own accounts are searched
      {std::nullopt, {account("a", kGermanIban, false), account("x", kGermanIban, false)}, ""},
      {"a", {}, ""},
  };
  for (const Row& row : rows) {
    std::optional<BranchSender> branch;
    if (row.branch_account) branch = BranchSender{.bank_account_id = row.branch_account};
    const CompanyData d = CompanyData::build(firm(), row.accounts, branch);
    EXPECT_EQ(d.bic, row.chosen.empty() ? "" : "BIC-" + row.chosen) << row.branch_account.value_or("-");
    if (row.chosen.empty()) {
      EXPECT_EQ(d.iban, "");
      EXPECT_EQ(d.invoice_problems(), std::vector<std::string>{"Bankkonto fehlt (Einstellungen › Firma › Bankkonten)"});
    }
  }
}

TEST(CompanyData, BranchAddressContactAndSeat) {
  const CompanyLegal f = firm();
  // No branch: the firm's own data and no seat.
  CompanyData d = CompanyData::build(f, {}, std::nullopt);
  EXPECT_EQ(std::tie(d.street, d.postcode, d.city, d.phone), std::tie(f.street, f.postcode, f.city, f.phone));
  EXPECT_EQ(d.seat, std::nullopt);

  // A branch with only a city replaces the whole address; blank contact
  // texts keep the firm's.
  d = CompanyData::build(f, {}, BranchSender{" ", "", "Potsdam", "0331 2", "  "});
  EXPECT_EQ(d.street, " ");
  EXPECT_EQ(d.postcode, "");
  EXPECT_EQ(d.city, "Potsdam");
  EXPECT_EQ(d.phone, "0331 2");
  EXPECT_EQ(d.email, f.email);
  EXPECT_EQ(d.seat, (CompanySeat{f.street, f.postcode, f.city}));

  // The same line written differently gives no seat.
  d = CompanyData::build(f, {}, BranchSender{" Hauptstraße 1 ", "12345", " Berlin", "", ""});
  EXPECT_EQ(d.seat, std::nullopt);
  // A firm without its own address never gives a seat.
  CompanyLegal bare = f;
  bare.street = bare.postcode = bare.city = "";
  EXPECT_EQ(CompanyData::build(bare, {}, BranchSender{"Weg 2", "1", "X", "", ""}).seat, std::nullopt);
}

TEST(CompanyData, AddressAndRegisterLines) {
  EXPECT_EQ(address_line(" Hauptstraße 1 ", " 12345", "Berlin "), "Hauptstraße 1, 12345 Berlin");
  EXPECT_EQ(address_line("", "", "Berlin"), "Berlin");
  EXPECT_EQ(address_line("Weg 2", " ", ""), "Weg 2");
  EXPECT_EQ(address_line(" ", "", " "), "");

  struct Row {
    const char* country;
    const char* court;
    const char* number;
    const char* line;
  };
  const Row rows[] = {
      {"DE", " Amtsgericht Berlin ", "HRB 1", "Amtsgericht Berlin HRB 1"},
      {"DE", "Amtsgericht Berlin", " ", "Amtsgericht Berlin"},
      {"DE", "", "", ""},
      {"AT", "HG Wien", "FN 123", "Firmenbuch FN 123, HG Wien"},
      {"AT", "", "FN 123", "Firmenbuch FN 123"},
      {"AT", "HG Wien", "", "Firmenbuch, HG Wien"},
      {"CH", "Zürich", "CHE-1", "Handelsregister Kanton Zürich, CHE-1"},
      {"CH", "", "CHE-1", "Handelsregister, CHE-1"},
      {"ch", "Zürich", "CHE-1", "Zürich CHE-1"},  // the code is compared as stored
  };
  for (const Row& row : rows) EXPECT_EQ(register_line(row.country, row.court, row.number), row.line) << row.country;
}

TEST(CompanyData, CompleteForInvoices) {
  struct Row {
    const char* country;
    bool small_business;
    bool tax_id;
    bool complete;
  };
  const Row rows[] = {{"DE", false, true, true}, {"DE", true, false, false},  {"AT", true, false, true},
                      {"CH", true, false, true}, {"AT", false, false, false}, {"FR", true, false, false},
                      {"FR", false, true, true}};
  for (const Row& row : rows) {
    CompanyLegal f = firm(row.country);
    f.small_business = row.small_business;
    if (!row.tax_id) f.tax_number = " ";
    EXPECT_EQ(CompanyData::build(f, {}, std::nullopt).is_complete(), row.complete) << row.country;
  }
  CompanyLegal nameless = firm();
  nameless.company_name = " ";
  EXPECT_FALSE(CompanyData::build(nameless, {}, std::nullopt).is_complete());
}

TEST(CompanyData, InvoiceProblemsInCheckOrder) {
  struct Row {
    std::string country;
    std::string iban;
    std::string qr_iban;
    std::vector<std::string> problems;
  };
  const std::string qr_text = "Für die QR-Rechnung braucht das Bankkonto eine Schweizer IBAN.";
  const Row rows[] = {
      {"DE", kGermanIban, "", {}},
      {"CH", kSwissIban, "", {}},
      {"CH", kGermanIban, kQrIban, {}},
      {"CH", kGermanIban, "", {qr_text}},
      {"ch", kGermanIban, "", {}},  // the QR check compares the stored code exactly
      {"FR", kGermanIban, "", {"Rechnungen für Firmen in Frankreich sind noch nicht möglich."}},
      {"",
       "DE00",
       "",
       {"Rechnungen für Firmen in  sind noch nicht möglich.", "Bankkonto fehlt (Einstellungen › Firma › Bankkonten)"}},
  };
  for (const Row& row : rows) {
    const CompanyData d =
        CompanyData::build(firm(row.country), std::vector{account("a", row.iban, true, row.qr_iban)}, std::nullopt);
    EXPECT_EQ(d.invoice_problems(), row.problems) << row.country << " " << row.iban;
  }
  EXPECT_EQ(tax_id_label(CompanyData::build(firm("AT"), {}, std::nullopt)), "UID-Nummer");
  EXPECT_EQ(tax_id_label(CompanyData::build(firm("FR"), {}, std::nullopt)), "USt-IdNr.");
}

TEST(CompanyData, ReadsAndTheCaseCompanyIndex) {
  testing::TempStore store;
  ASSERT_TRUE(store.open(9));
  ASSERT_TRUE(execute_script(
      store.c(),
      "INSERT INTO companies (tenant_id, id, name, position, created_at, country) VALUES "
      "('t1', 'f1', 'Erste', 0, 'x', 'DE'), ('t1', 'f2', 'Zweite', 1, 'x', 'DE');"
      "INSERT INTO bank_accounts (tenant_id, id, company_id, label, iban, position) VALUES "
      "('t1', 'k2', 'f1', 'L', 'I2', 1), ('t1', 'k1', 'f1', 'L', 'I1', 1), ('t1', 'k0', 'f1', 'L', 'I0', 0), "
      "('t1', 'k9', 'f2', 'L', 'I9', 0);"
      "INSERT INTO branches (tenant_id, id, name, created_at, city, company_id, bank_account_id) VALUES "
      "('t1', 'b1', 'Nord', 'x', 'Kiel', 'f2', 'k9'), ('t1', 'b2', 'Alt', 'x', '', 'gone', NULL);"));
  auto accounts = bank_accounts(store.c(), "t1", "f1");
  ASSERT_TRUE(accounts);
  ASSERT_EQ(accounts->size(), 3u);
  EXPECT_EQ((std::vector{(*accounts)[0].id, (*accounts)[1].id, (*accounts)[2].id}),
            (std::vector<std::string>{"k0", "k1", "k2"}));
  EXPECT_EQ(branch_sender(store.c(), "t1", "b1"), (BranchSender{"", "", "Kiel", "", "", "k9"}));
  EXPECT_EQ(branch_sender(store.c(), "t1", "nowhere"), std::nullopt);

  auto index = case_companies(store.c(), "t1");
  ASSERT_TRUE(index) << index.error().message();
  EXPECT_EQ(index->first_active, "f1");
  EXPECT_EQ(index->branch_company("b1"), "f2");
  EXPECT_EQ(index->branch_company("b2"), std::nullopt);  // a firm the tenant does not have
  EXPECT_EQ(index->branch_company("b3"), std::nullopt);
}

}  // namespace
}  // namespace pelora::store
