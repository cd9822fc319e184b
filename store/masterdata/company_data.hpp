#pragma once
// The sender block that invoices, offers, letters and layouts print: one
// firm's legal and contact data, its chosen bank account and, where a branch
// speaks for the firm, that branch's address and contact. Also the printed
// address and register lines, the label of the VAT id, whether the firm's
// data suffice to invoice and what stands in the way of an invoice.
// Everything here is computed in memory and never fails.
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/masterdata/companies.hpp"
#include "store/db/statement.hpp"

namespace pelora::store {

// A firm's legal and contact data as stored.
struct CompanyLegal {
  std::string company_name, legal_form, street, postcode, city, country, phone, email, website, register_court,
      register_number, managers, tax_number, vat_id;
  bool small_business = false;

  static CompanyLegal from_profile(const companies::CompanySettings& profile);
  bool operator==(const CompanyLegal&) const = default;
};

// A bank account of a firm (`bank_accounts`).
struct BankAccount {
  std::string id, iban, bic, bank_name, qr_iban;
  bool is_default = false;
  bool operator==(const BankAccount&) const = default;
};

// What a branch gives the sender block.
struct BranchSender {
  std::string street, postcode, city, phone, email;
  std::optional<std::string> bank_account_id;
  bool operator==(const BranchSender&) const = default;
};

// The firm's registered seat, printed when it differs from the address above.
struct CompanySeat {
  std::string street, postcode, city;
  bool operator==(const CompanySeat&) const = default;
};

struct CompanyData {
  std::string company_name, legal_form, street, postcode, city, country, phone, email, website, register_court,
      register_number, managers, tax_number, vat_id, iban, bic, bank_name, qr_iban;
  std::optional<CompanySeat> seat;
  bool small_business = false;

  // The branch's account when it names one of the firm's, else the firm's
  // first default account, else none; the branch's address when any of its
  // three parts is not blank (then all three, untrimmed); the branch's phone
  // and e-mail where not blank.
  static CompanyData build(const CompanyLegal& firm, std::span<const BankAccount> accounts,
                           const std::optional<BranchSender>& branch);
  // Name and full address, and a tax number or VAT id, or a small business
  // that the country lets invoice without them.
  bool is_complete() const;
  // The German texts of what stands in the way of an invoice, in check order.
  std::vector<std::string> invoice_problems() const;
  bool operator==(const CompanyData&) const = default;
};

// "Hauptstraße 1, 12345 Berlin"; the empty text when all three are blank.
std::string address_line(std::string_view street, std::string_view postcode, std::string_view city);

// The register entry as printed, by the firm's country: "Firmenbuch FN 123, HG Wien" (AT),
// "Handelsregister Kanton Zürich, CHE-1" (CH), court and number otherwise.
std::string register_line(std::string_view country, std::string_view court, std::string_view number);
std::string register_line(const CompanyData& data);
std::string register_line(const CompanyLegal& legal);

// The label before the VAT id: the country's, "USt-IdNr." without a profile.
std::string tax_id_label(const CompanyData& data);

// What the case list knows of firms: the first active firm, the firm fixed
// for each case, the branch of each case, the firm of each branch and the
// tenant's firm ids.
struct CaseCompanies {
  std::optional<std::string> first_active;
  std::map<std::string, std::string, std::less<>> fixed;
  std::map<std::string, std::string, std::less<>> case_branch;
  std::map<std::string, std::string, std::less<>> branch_companies;
  std::set<std::string, std::less<>> company_ids;

  // The firm of the branch, when it is one of the tenant's firms.
  std::optional<std::string> branch_company(std::string_view branch_id) const;
};

// Reads on the caller's connection (no tenant guard, no transaction).
// The firm's accounts in the order `position`, `id`.
Result<std::vector<BankAccount>> bank_accounts(Connection& c, std::string_view tenant_id, std::string_view company_id);
// None for an unknown branch.
Result<std::optional<BranchSender>> branch_sender(Connection& c, std::string_view tenant_id,
                                                  std::string_view branch_id);
Result<CaseCompanies> case_companies(Connection& c, std::string_view tenant_id);

}  // namespace pelora::store
