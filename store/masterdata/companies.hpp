#pragma once

// Reads of the tenant's firms and branches, of the firm a case is fixed to,
// and of single columns of the tenant's settings row. Firms are retired by
// `deactivated_at`, never deleted; the first firm of every tenant is `f1`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/codec/datev_options.hpp"
#include "store/db/statement.hpp"

namespace pelora::store::companies {

struct Company {
  std::string id;
  std::string name;
  std::int64_t position = 0;
  std::string created_at;
  std::optional<std::string> deactivated_at;
  std::string case_prefix;
  std::string country;
  bool operator==(const Company&) const = default;
};

// The built-in texts that a blank mail subject or body reads as.
inline constexpr std::string_view kInvoiceMailSubject = "{art} {nummer} – {firma}";
inline constexpr std::string_view kInvoiceMailBody =
    "{anrede},\n\nanbei erhalten Sie unsere {art} {nummer} für die Bestattung von {verstorbene}.\n\n"
    "Mit freundlichen Grüßen\n{firma}";
inline constexpr std::string_view kOfferMailSubject = "{titel} {nummer} – {firma}";
inline constexpr std::string_view kOfferMailBody =
    "{anrede},\n\nanbei erhalten Sie unser {titel} {nummer} für die Bestattung von {verstorbene}. "
    "Es gilt bis {gueltig_bis}.\n\nMit freundlichen Grüßen\n{firma}";

// A firm's company data, invoice and DATEV settings, with the mail defaults
// applied.
struct CompanySettings {
  std::string company_name, street, postcode, city, phone, email, tax_number, vat_id, legal_form, register_court,
      register_number;
  std::uint32_t payment_days = 14;
  std::string footer_text;
  std::string number_pattern;
  std::uint64_t start_number = 1;
  std::string mail_subject;
  std::string mail_body;
  std::string country;
  std::optional<std::int64_t> datev_advisor;
  std::optional<std::int64_t> datev_client;
  std::string datev_chart;
  std::uint32_t datev_account_length = 4;
  std::uint32_t datev_fiscal_start = 1;
  std::string datev_debtor, datev_revenue_normal, datev_revenue_reduced, datev_revenue_exempt, datev_outlay;
  std::string managers, website;
  bool small_business = false;
  std::string datev_revenue_reduced2;
  std::string datev_options_json;
  bool zugferd = false;

  DatevOptions datev_options() const { return datev_options_of(datev_options_json); }
  bool operator==(const CompanySettings&) const = default;
};

struct OfferSettings {
  std::string pattern;
  std::string title;
  std::uint32_t valid_days = 30;
  std::string mail_subject;
  std::string mail_body;
  std::string intro;
  std::string closing;
  bool operator==(const OfferSettings&) const = default;
};

struct NumberPattern {
  std::string company_id;
  std::string name;
  std::string pattern;
  bool operator==(const NumberPattern&) const = default;
};

// A text that is empty or holds only white space reads as `fallback`; any
// other text is kept as it is, untrimmed.
std::string or_default(std::string text, std::string_view fallback);

Result<std::optional<Company>> company(Connection& c, std::string_view tenant_id, std::string_view id);
// Every firm, deactivated ones included, by position and id.
Result<std::vector<Company>> all_companies(Connection& c, std::string_view tenant_id);
Result<std::optional<CompanySettings>> company_settings(Connection& c, std::string_view tenant_id, std::string_view id);
Result<std::optional<OfferSettings>> offer_settings(Connection& c, std::string_view tenant_id, std::string_view id);
// The first firm still active by position and id; absent when every firm is deactivated.
Result<std::optional<std::string>> first_active_company(Connection& c, std::string_view tenant_id);
Result<std::int64_t> active_company_count(Connection& c, std::string_view tenant_id);
Result<bool> company_exists(Connection& c, std::string_view tenant_id, std::string_view id);
Result<std::vector<NumberPattern>> number_patterns(Connection& c, std::string_view tenant_id);

// The firm that a case's first issued or cancelled invoice fixed: absent for
// an unknown case, an inner absence while no invoice fixed one.
Result<std::optional<std::optional<std::string>>> fixed_company(Connection& c, std::string_view tenant_id,
                                                                std::string_view case_id);
// (case id, firm id) of every case with a fixed firm, by case id.
Result<std::vector<std::pair<std::string, std::string>>> cases_with_fixed_company(Connection& c,
                                                                                  std::string_view tenant_id);

Result<bool> branch_exists(Connection& c, std::string_view tenant_id, std::string_view id);
// Whether any case's field `field_key` holds exactly `value_json` (the JSON
// text of a reference to a row), so that a branch still named by a case is found.
Result<bool> referenced_by_case_field(Connection& c, std::string_view tenant_id, std::string_view field_key,
                                      std::string_view value_json);

// One column of the tenant's settings row as text; absent without a row.
enum class SettingsColumn { WorkHours, BookingCheck, HolidayRegion, CeremonyWindow, CremationChain, FreeDays };
Result<std::optional<std::string>> settings_column(Connection& c, std::string_view tenant_id, SettingsColumn column);
// True when cases are numbered per firm ("per_company"); a missing row or
// any other text is the shared series.
Result<bool> case_numbering_per_company(Connection& c, std::string_view tenant_id);

}  // namespace pelora::store::companies
