#include "store/masterdata/companies.hpp"

#include "domain/unicode/text.hpp"

namespace pelora::store::companies {
namespace {

constexpr std::string_view kCompanyColumns =
    "SELECT id, name, position, created_at, deactivated_at, case_prefix, country FROM companies ";

Result<Company> map_company(const Row& r) {
  Columns k(r);
  Company co{k.text(0), k.text(1), k.integer(2), k.text(3), k.optional_text(4), k.text(5), k.text(6)};
  return k.done(std::move(co));
}

Result<CompanySettings> map_settings(const Row& r) {
  Columns k(r);
  CompanySettings s;
  s.company_name = k.text(0);
  s.street = k.text(1);
  s.postcode = k.text(2);
  s.city = k.text(3);
  s.phone = k.text(4);
  s.email = k.text(5);
  s.tax_number = k.text(6);
  s.vat_id = k.text(7);
  s.legal_form = k.text(8);
  s.register_court = k.text(9);
  s.register_number = k.text(10);
  s.payment_days = k.u32(11);
  s.footer_text = k.text(12);
  s.number_pattern = k.text(13);
  s.start_number = k.u64(14);
  s.mail_subject = or_default(k.text(15), kInvoiceMailSubject);
  s.mail_body = or_default(k.text(16), kInvoiceMailBody);
  s.country = k.text(17);
  s.datev_advisor = k.optional_integer(18);
  s.datev_client = k.optional_integer(19);
  s.datev_chart = k.text(20);
  s.datev_account_length = k.u32(21);
  s.datev_fiscal_start = k.u32(22);
  s.datev_debtor = k.text(23);
  s.datev_revenue_normal = k.text(24);
  s.datev_revenue_reduced = k.text(25);
  s.datev_revenue_exempt = k.text(26);
  s.datev_outlay = k.text(27);
  s.managers = k.text(28);
  s.website = k.text(29);
  s.small_business = k.flag(30);
  s.datev_revenue_reduced2 = k.text(31);
  s.datev_options_json = k.text(32);
  s.zugferd = k.flag(33);
  return k.done(std::move(s));
}

Result<OfferSettings> map_offer(const Row& r) {
  Columns k(r);
  OfferSettings o{
      k.text(0), k.text(1), k.u32(2), or_default(k.text(3), kOfferMailSubject), or_default(k.text(4), kOfferMailBody),
      k.text(5), k.text(6)};
  return k.done(std::move(o));
}

}  // namespace

std::string or_default(std::string text, std::string_view fallback) {
  if (domain::text::is_blank(text)) return std::string(fallback);
  return text;
}

Result<std::optional<Company>> company(Connection& c, std::string_view tenant_id, std::string_view id) {
  return query_optional_row(c, std::string(kCompanyColumns) + "WHERE tenant_id = ?1 AND id = ?2", {tenant_id, id},
                            map_company);
}

Result<std::vector<Company>> all_companies(Connection& c, std::string_view tenant_id) {
  return query_rows(c, std::string(kCompanyColumns) + "WHERE tenant_id = ?1 ORDER BY position, id", {tenant_id},
                    map_company);
}

Result<std::optional<CompanySettings>> company_settings(Connection& c, std::string_view tenant_id,
                                                        std::string_view id) {
  return query_optional_row(c,
                            "SELECT company_name, street, postcode, city, phone, email, tax_number, vat_id, "
                            "legal_form, register_court, register_number, payment_days, footer_text, "
                            "number_pattern, start_number, mail_subject, mail_body, country, datev_advisor, "
                            "datev_client, datev_chart, datev_account_length, datev_fiscal_start, datev_debtor, "
                            "datev_revenue_normal, datev_revenue_reduced, datev_revenue_exempt, datev_outlay, "
                            "managers, website, small_business, datev_revenue_reduced2, datev_options, zugferd "
                            "FROM companies WHERE tenant_id = ?1 AND id = ?2",
                            {tenant_id, id}, map_settings);
}

Result<std::optional<OfferSettings>> offer_settings(Connection& c, std::string_view tenant_id, std::string_view id) {
  return query_optional_row(c,
                            "SELECT offer_pattern, offer_title, offer_valid_days, offer_mail_subject, "
                            "offer_mail_body, offer_intro, offer_closing FROM companies "
                            "WHERE tenant_id = ?1 AND id = ?2",
                            {tenant_id, id}, map_offer);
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

Result<std::vector<NumberPattern>> number_patterns(Connection& c, std::string_view tenant_id) {
  return query_rows(c, "SELECT id, name, number_pattern FROM companies WHERE tenant_id = ?1 ORDER BY position, id",
                    {tenant_id}, [](const Row& r) -> Result<NumberPattern> {
                      Columns k(r);
                      NumberPattern p{k.text(0), k.text(1), k.text(2)};
                      return k.done(std::move(p));
                    });
}

Result<std::optional<std::optional<std::string>>> fixed_company(Connection& c, std::string_view tenant_id,
                                                                std::string_view case_id) {
  return query_optional_row(c, "SELECT fixed_company_id FROM cases WHERE tenant_id = ?1 AND id = ?2",
                            {tenant_id, case_id}, col_optional_text);
}

Result<std::vector<std::pair<std::string, std::string>>> cases_with_fixed_company(Connection& c,
                                                                                  std::string_view tenant_id) {
  return query_rows(c,
                    "SELECT id, fixed_company_id FROM cases WHERE tenant_id = ?1 AND fixed_company_id IS NOT NULL "
                    "ORDER BY id",
                    {tenant_id}, [](const Row& r) -> Result<std::pair<std::string, std::string>> {
                      Columns k(r);
                      std::pair<std::string, std::string> p{k.text(0), k.text(1)};
                      return k.done(std::move(p));
                    });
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
