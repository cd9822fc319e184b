#pragma once
// What the company form offers for a country: legal forms, register and VAT labels, the
// VAT classes with their rates, and which invoice features the country supports.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "domain/country/country_profile.hpp"
#include "support/json/fwd.hpp"

namespace pelora::app::company {

struct VatClassView {
  domain::VatClass vat_class = domain::VatClass::Normal;
  std::string label;
  std::uint32_t rate_bp = 0;
  std::string rate_label;
};

struct CountryRules {
  std::string code;
  std::string name;
  bool known = false;
  std::string currency;
  std::vector<std::string> legal_forms;
  std::string register_title;
  std::string register_court_label;
  std::string register_number_label;
  std::string register_number_placeholder;
  std::string managers_label;
  bool has_tax_number = true;
  std::string vat_label;
  std::string vat_format_hint;
  bool invoices_supported = false;
  std::string tax_short;
  std::vector<VatClassView> vat_classes;
  std::string small_business_label;
  bool small_business_without_tax_id = false;
  bool datev_supported = false;
  bool xrechnung_supported = false;
};

const json::Record& json_record(json::Type<VatClassView>);
const json::Record& json_record(json::Type<CountryRules>);

// The rules of the country code (white space trimmed, ASCII letters upper-cased). A code
// without a profile gets the general labels and `known` false; nothing fails.
CountryRules country_rules(std::string_view country);

}  // namespace pelora::app::company
