#include "store/masterdata/company_data.hpp"

#include <fmt/format.h>

#include "domain/country/country_profile.hpp"
#include "domain/invoice/leitweg.hpp"
#include "domain/invoice/swiss_qr.hpp"
#include "domain/unicode/text.hpp"
#include "store/cases/field_json.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store {
namespace {

using domain::text::trim;

bool blank(std::string_view s) {
  return trim(s).empty();
}

// The non-empty parts joined by the separator.
std::string join_present(std::initializer_list<std::string_view> parts, std::string_view separator) {
  std::string out;
  for (std::string_view p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += separator;
    out += p;
  }
  return out;
}

}  // namespace

CompanyLegal CompanyLegal::from_profile(const companies::CompanySettings& p) {
  return CompanyLegal{p.company_name,    p.legal_form, p.street,     p.postcode, p.city,
                      p.country,         p.phone,      p.email,      p.website,  p.register_court,
                      p.register_number, p.managers,   p.tax_number, p.vat_id,   p.small_business};
}

CompanyData CompanyData::build(const CompanyLegal& firm, std::span<const BankAccount> accounts,
                               const std::optional<BranchSender>& branch) {
  const BankAccount* account = nullptr;
  if (branch && branch->bank_account_id)
    for (const BankAccount& a : accounts)
      if (a.id == *branch->bank_account_id) {
        account = &a;
        break;
      }
  if (!account)
    for (const BankAccount& a : accounts)
      if (a.is_default) {
        account = &a;
        break;
      }

  CompanyData d;
  d.company_name = firm.company_name;
  d.legal_form = firm.legal_form;
  const bool branch_address = branch && (!blank(branch->street) || !blank(branch->postcode) || !blank(branch->city));
  d.street = branch_address ? branch->street : firm.street;
  d.postcode = branch_address ? branch->postcode : firm.postcode;
  d.city = branch_address ? branch->city : firm.city;
  d.country = firm.country;
  d.phone = branch && !blank(branch->phone) ? branch->phone : firm.phone;
  d.email = branch && !blank(branch->email) ? branch->email : firm.email;
  d.website = firm.website;
  d.register_court = firm.register_court;
  d.register_number = firm.register_number;
  d.managers = firm.managers;
  d.tax_number = firm.tax_number;
  d.vat_id = firm.vat_id;
  if (account) {
    d.iban = account->iban;
    d.bic = account->bic;
    d.bank_name = account->bank_name;
    d.qr_iban = account->qr_iban;
  }
  const std::string own = address_line(firm.street, firm.postcode, firm.city);
  if (!own.empty() && own != address_line(d.street, d.postcode, d.city))
    d.seat = CompanySeat{firm.street, firm.postcode, firm.city};
  d.small_business = firm.small_business;
  return d;
}

bool CompanyData::is_complete() const {
  if (blank(company_name) || blank(street) || blank(postcode) || blank(city)) return false;
  if (!blank(tax_number) || !blank(vat_id)) return true;
  const domain::CountryProfile* profile = domain::country::profile(country);
  return small_business && profile && profile->small_business_without_tax_id;
}

std::vector<std::string> CompanyData::invoice_problems() const {
  std::vector<std::string> out;
  const domain::CountryProfile* profile = domain::country::profile(country);
  if (!profile || !profile->invoices_supported)
    out.push_back(fmt::format("Rechnungen für Firmen in {} sind noch nicht möglich.", domain::country::name(country)));
  if (!domain::iban_valid(iban)) {
    out.emplace_back("Bankkonto fehlt (Einstellungen › Firma › Bankkonten)");
  } else if (country == "CH" && !domain::is_swiss_iban(iban) && !domain::is_qr_iban(qr_iban)) {
    out.emplace_back("Für die QR-Rechnung braucht das Bankkonto eine Schweizer IBAN.");
  }
  return out;
}

std::string address_line(std::string_view street, std::string_view postcode, std::string_view city) {
  const std::string place = std::string(trim(fmt::format("{} {}", trim(postcode), trim(city))));
  return join_present({trim(street), place}, ", ");
}

std::string register_line(std::string_view country, std::string_view court_text, std::string_view number_text) {
  const std::string_view court = trim(court_text);
  const std::string_view number = trim(number_text);
  if (court.empty() && number.empty()) return {};
  if (country == "AT") return join_present({join_present({"Firmenbuch", number}, " "), court}, ", ");
  if (country == "CH") {
    const std::string canton = court.empty() ? std::string() : fmt::format("Kanton {}", court);
    return join_present({join_present({"Handelsregister", canton}, " "), number}, ", ");
  }
  return join_present({court, number}, " ");
}

std::string register_line(const CompanyData& d) {
  return register_line(d.country, d.register_court, d.register_number);
}
std::string register_line(const CompanyLegal& l) {
  return register_line(l.country, l.register_court, l.register_number);
}

std::string tax_id_label(const CompanyData& data) {
  const domain::CountryProfile* profile = domain::country::profile(data.country);
  return profile ? std::string(profile->vat_label) : std::string("USt-IdNr.");
}

std::optional<std::string> CaseCompanies::branch_company(std::string_view branch_id) const {
  const auto it = branch_companies.find(branch_id);
  if (it == branch_companies.end() || !company_ids.contains(it->second)) return std::nullopt;
  return it->second;
}

constexpr auto kBankAccountRow =
    column_table(column<&BankAccount::id>("id"), column<&BankAccount::iban>("iban"), column<&BankAccount::bic>("bic"),
                 column<&BankAccount::bank_name>("bank_name"), column<&BankAccount::qr_iban>("qr_iban"),
                 column<&BankAccount::is_default>("is_default"));

constexpr auto kBranchSenderRow =
    column_table(column<&BranchSender::street>("street"), column<&BranchSender::postcode>("postcode"),
                 column<&BranchSender::city>("city"), column<&BranchSender::phone>("phone"),
                 column<&BranchSender::email>("email"), column<&BranchSender::bank_account_id>("bank_account_id"));

using TextPair = std::pair<std::string, std::string>;
constexpr auto kBranchCompany = column_table(column<&TextPair::first>("id"), column<&TextPair::second>("company_id"));
constexpr auto kCaseBranchField =
    column_table(column<&TextPair::first>("case_id"), column<&TextPair::second>("value_json"));

Result<std::vector<BankAccount>> bank_accounts(Connection& c, std::string_view tenant_id, std::string_view company_id) {
  auto s = prepare_cached_statement(
      c, kBankAccountRow.select("FROM bank_accounts WHERE tenant_id = ?1 AND company_id = ?2 ORDER BY position, id"));
  if (!s) return std::unexpected(std::move(s.error()));
  return read_rows(*s, {tenant_id, company_id}, kBankAccountRow);
}

Result<std::optional<BranchSender>> branch_sender(Connection& c, std::string_view tenant_id,
                                                  std::string_view branch_id) {
  auto s = prepare_cached_statement(c, kBranchSenderRow.select("FROM branches WHERE tenant_id = ?1 AND id = ?2"));
  if (!s) return std::unexpected(std::move(s.error()));
  return read_optional_row(*s, {tenant_id, branch_id}, kBranchSenderRow);
}

Result<CaseCompanies> case_companies(Connection& c, std::string_view tenant_id) {
  CaseCompanies out;
  auto first = companies::first_active_company(c, tenant_id);
  if (!first) return std::unexpected(std::move(first.error()));
  out.first_active = std::move(*first);

  auto fixed = companies::cases_with_fixed_company(c, tenant_id);
  if (!fixed) return std::unexpected(std::move(fixed.error()));
  for (auto& [case_id, company] : *fixed) out.fixed.insert_or_assign(std::move(case_id), std::move(company));

  auto firms = companies::all_companies(c, tenant_id);
  if (!firms) return std::unexpected(std::move(firms.error()));
  for (auto& firm : *firms) out.company_ids.insert(std::move(firm.id));

  auto branches =
      query_rows(c, kBranchCompany.select("FROM branches WHERE tenant_id = ?1"), {tenant_id}, kBranchCompany);
  if (!branches) return std::unexpected(std::move(branches.error()));
  for (auto& [branch, company] : *branches)
    out.branch_companies.insert_or_assign(std::move(branch), std::move(company));

  auto fields = query_rows(c, kCaseBranchField.select("FROM case_fields WHERE tenant_id = ?1 AND key = 'case.branch'"),
                           {tenant_id}, kCaseBranchField);
  if (!fields) return std::unexpected(std::move(fields.error()));
  for (auto& [case_id, json] : *fields) {
    // A value that does not read, or is no reference, names no branch.
    auto value = decode_field_value(json);
    if (value && value->as_ref()) out.case_branch.insert_or_assign(std::move(case_id), *value->as_ref());
  }
  return out;
}

}  // namespace pelora::store
