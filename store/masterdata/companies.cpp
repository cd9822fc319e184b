#include "store/masterdata/companies.hpp"

#include "domain/unicode/text.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store::companies {
namespace {

constexpr auto kCompanyRow =
    column_table(column<&Company::id>("id"), column<&Company::name>("name"), column<&Company::position>("position"),
                 column<&Company::created_at>("created_at"), column<&Company::deactivated_at>("deactivated_at"),
                 column<&Company::case_prefix>("case_prefix"), column<&Company::country>("country"));

std::string invoice_mail_subject(std::string text) {
  return or_default(std::move(text), kInvoiceMailSubject);
}
std::string invoice_mail_body(std::string text) {
  return or_default(std::move(text), kInvoiceMailBody);
}
std::string offer_mail_subject(std::string text) {
  return or_default(std::move(text), kOfferMailSubject);
}
std::string offer_mail_body(std::string text) {
  return or_default(std::move(text), kOfferMailBody);
}

constexpr auto kSettingsRow = column_table(
    column<&CompanySettings::company_name>("company_name"), column<&CompanySettings::street>("street"),
    column<&CompanySettings::postcode>("postcode"), column<&CompanySettings::city>("city"),
    column<&CompanySettings::phone>("phone"), column<&CompanySettings::email>("email"),
    column<&CompanySettings::tax_number>("tax_number"), column<&CompanySettings::vat_id>("vat_id"),
    column<&CompanySettings::legal_form>("legal_form"), column<&CompanySettings::register_court>("register_court"),
    column<&CompanySettings::register_number>("register_number"),
    column<&CompanySettings::payment_days>("payment_days"), column<&CompanySettings::footer_text>("footer_text"),
    column<&CompanySettings::number_pattern>("number_pattern"), column<&CompanySettings::start_number>("start_number"),
    column<&CompanySettings::mail_subject, invoice_mail_subject>("mail_subject"),
    column<&CompanySettings::mail_body, invoice_mail_body>("mail_body"), column<&CompanySettings::country>("country"),
    column<&CompanySettings::datev_advisor>("datev_advisor"), column<&CompanySettings::datev_client>("datev_client"),
    column<&CompanySettings::datev_chart>("datev_chart"),
    column<&CompanySettings::datev_account_length>("datev_account_length"),
    column<&CompanySettings::datev_fiscal_start>("datev_fiscal_start"),
    column<&CompanySettings::datev_debtor>("datev_debtor"),
    column<&CompanySettings::datev_revenue_normal>("datev_revenue_normal"),
    column<&CompanySettings::datev_revenue_reduced>("datev_revenue_reduced"),
    column<&CompanySettings::datev_revenue_exempt>("datev_revenue_exempt"),
    column<&CompanySettings::datev_outlay>("datev_outlay"), column<&CompanySettings::managers>("managers"),
    column<&CompanySettings::website>("website"), column<&CompanySettings::small_business>("small_business"),
    column<&CompanySettings::datev_revenue_reduced2>("datev_revenue_reduced2"),
    column<&CompanySettings::datev_options_json>("datev_options"), column<&CompanySettings::zugferd>("zugferd"));

constexpr auto kOfferRow =
    column_table(column<&OfferSettings::pattern>("offer_pattern"), column<&OfferSettings::title>("offer_title"),
                 column<&OfferSettings::valid_days>("offer_valid_days"),
                 column<&OfferSettings::mail_subject, offer_mail_subject>("offer_mail_subject"),
                 column<&OfferSettings::mail_body, offer_mail_body>("offer_mail_body"),
                 column<&OfferSettings::intro>("offer_intro"), column<&OfferSettings::closing>("offer_closing"));

}  // namespace

std::string or_default(std::string text, std::string_view fallback) {
  if (domain::text::is_blank(text)) return std::string(fallback);
  return text;
}

Result<std::optional<Company>> company(Connection& c, std::string_view tenant_id, std::string_view id) {
  return query_optional_row(c, kCompanyRow.select("FROM companies WHERE tenant_id = ?1 AND id = ?2"), {tenant_id, id},
                            kCompanyRow);
}

Result<std::vector<Company>> all_companies(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kCompanyRow.select("FROM companies WHERE tenant_id = ?1 ORDER BY position, id"), {tenant_id},
                    kCompanyRow);
}

Result<std::optional<CompanySettings>> company_settings(Connection& c, std::string_view tenant_id,
                                                        std::string_view id) {
  return query_optional_row(c, kSettingsRow.select("FROM companies WHERE tenant_id = ?1 AND id = ?2"), {tenant_id, id},
                            kSettingsRow);
}

Result<std::optional<OfferSettings>> offer_settings(Connection& c, std::string_view tenant_id, std::string_view id) {
  return query_optional_row(c, kOfferRow.select("FROM companies WHERE tenant_id = ?1 AND id = ?2"), {tenant_id, id},
                            kOfferRow);
}

Result<std::optional<std::string>> first_active_company(Connection& c, std::string_view tenant_id) {
  return query_optional_row(c,
                            "SELECT id FROM companies WHERE tenant_id = ?1 AND deactivated_at IS NULL "
                            "ORDER BY position, id LIMIT 1",
                            {tenant_id}, col_text);
}

Result<std::int64_t> active_company_count(Connection& c, std::string_view tenant_id) {
  return query_row(c, "SELECT COUNT(*) FROM companies WHERE tenant_id = ?1 AND deactivated_at IS NULL", {tenant_id},
                   col_integer);
}

Result<bool> company_exists(Connection& c, std::string_view tenant_id, std::string_view id) {
  return query_row(c, "SELECT EXISTS (SELECT 1 FROM companies WHERE tenant_id = ?1 AND id = ?2)", {tenant_id, id},
                   col_flag);
}

constexpr auto kNumberPatternRow =
    column_table(column<&NumberPattern::company_id>("id"), column<&NumberPattern::name>("name"),
                 column<&NumberPattern::pattern>("number_pattern"));

Result<std::vector<NumberPattern>> number_patterns(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kNumberPatternRow.select("FROM companies WHERE tenant_id = ?1 ORDER BY position, id"),
                    {tenant_id}, kNumberPatternRow);
}

Result<std::optional<std::optional<std::string>>> fixed_company(Connection& c, std::string_view tenant_id,
                                                                std::string_view case_id) {
  return query_optional_row(c, "SELECT fixed_company_id FROM cases WHERE tenant_id = ?1 AND id = ?2",
                            {tenant_id, case_id}, col_optional_text);
}

using FixedCompany = std::pair<std::string, std::string>;
constexpr auto kFixedCompany =
    column_table(column<&FixedCompany::first>("id"), column<&FixedCompany::second>("fixed_company_id"));

Result<std::vector<std::pair<std::string, std::string>>> cases_with_fixed_company(Connection& c,
                                                                                  std::string_view tenant_id) {
  return query_rows(
      c, kFixedCompany.select("FROM cases WHERE tenant_id = ?1 AND fixed_company_id IS NOT NULL ORDER BY id"),
      {tenant_id}, kFixedCompany);
}

Result<bool> branch_exists(Connection& c, std::string_view tenant_id, std::string_view id) {
  return query_row(c, "SELECT EXISTS (SELECT 1 FROM branches WHERE tenant_id = ?1 AND id = ?2)", {tenant_id, id},
                   col_flag);
}

Result<bool> referenced_by_case_field(Connection& c, std::string_view tenant_id, std::string_view field_key,
                                      std::string_view value_json) {
  return query_row(c,
                   "SELECT EXISTS (SELECT 1 FROM case_fields WHERE tenant_id = ?1 AND key = ?2 "
                   "AND value_json = ?3)",
                   {tenant_id, field_key, value_json}, col_flag);
}

Result<std::optional<std::string>> settings_column(Connection& c, std::string_view tenant_id, SettingsColumn column) {
  // The column name comes from this fixed list only, never from input.
  std::string_view sql;
  switch (column) {
    case SettingsColumn::WorkHours:
      sql = "SELECT work_hours FROM tenant_settings WHERE tenant_id = ?1";
      break;
    case SettingsColumn::BookingCheck:
      sql = "SELECT booking_check FROM tenant_settings WHERE tenant_id = ?1";
      break;
    case SettingsColumn::HolidayRegion:
      sql = "SELECT holiday_region FROM tenant_settings WHERE tenant_id = ?1";
      break;
    case SettingsColumn::CeremonyWindow:
      sql = "SELECT ceremony_window FROM tenant_settings WHERE tenant_id = ?1";
      break;
    case SettingsColumn::CremationChain:
      sql = "SELECT cremation_chain FROM tenant_settings WHERE tenant_id = ?1";
      break;
    case SettingsColumn::FreeDays:
      sql = "SELECT free_days FROM tenant_settings WHERE tenant_id = ?1";
      break;
  }
  return query_optional_row(c, sql, {tenant_id}, col_text);
}

Result<bool> case_numbering_per_company(Connection& c, std::string_view tenant_id) {
  auto r =
      query_optional_row(c, "SELECT case_numbering FROM tenant_settings WHERE tenant_id = ?1", {tenant_id}, col_text);
  if (!r) return std::unexpected(std::move(r.error()));
  return *r && **r == "per_company";
}

}  // namespace pelora::store::companies
