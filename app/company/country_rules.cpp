#include "app/company/country_rules.hpp"

#include <array>

#include "domain/invoice/amount_text.hpp"
#include "domain/unicode/text.hpp"
#include "support/json/json.hpp"

namespace pelora::app::company {
namespace {

constexpr std::array<std::pair<domain::VatClass, std::string_view>, 4> kClassLabels{{
    {domain::VatClass::Normal, "Normal"},
    {domain::VatClass::Reduced, "Ermäßigt"},
    {domain::VatClass::Reduced2, "Ermäßigt 2"},
    {domain::VatClass::Exempt, "Steuerfrei"},
}};

}  // namespace

const json::Record& json_record(json::Type<VatClassView>) {
  static constexpr json::Field fields[] = {
      json::field<&VatClassView::vat_class>("class"),
      json::field<&VatClassView::label>("label"),
      json::field<&VatClassView::rate_bp>("rate_bp"),
      json::field<&VatClassView::rate_label>("rate_label"),
  };
  static constexpr json::Record record{"VatClassView", fields};
  return record;
}

const json::Record& json_record(json::Type<CountryRules>) {
  static constexpr json::Field fields[] = {
      json::field<&CountryRules::code>("code"),
      json::field<&CountryRules::name>("name"),
      json::field<&CountryRules::known>("known"),
      json::field<&CountryRules::currency>("currency"),
      json::field<&CountryRules::legal_forms>("legal_forms"),
      json::field<&CountryRules::register_title>("register_title"),
      json::field<&CountryRules::register_court_label>("register_court_label"),
      json::field<&CountryRules::register_number_label>("register_number_label"),
      json::field<&CountryRules::register_number_placeholder>("register_number_placeholder"),
      json::field<&CountryRules::managers_label>("managers_label"),
      json::field<&CountryRules::has_tax_number>("has_tax_number"),
      json::field<&CountryRules::vat_label>("vat_label"),
      json::field<&CountryRules::vat_format_hint>("vat_format_hint"),
      json::field<&CountryRules::invoices_supported>("invoices_supported"),
      json::field<&CountryRules::tax_short>("tax_short"),
      json::field<&CountryRules::vat_classes>("vat_classes"),
      json::field<&CountryRules::small_business_label>("small_business_label"),
      json::field<&CountryRules::small_business_without_tax_id>("small_business_without_tax_id"),
      json::field<&CountryRules::datev_supported>("datev_supported"),
      json::field<&CountryRules::xrechnung_supported>("xrechnung_supported"),
  };
  static constexpr json::Record record{"CountryRules", fields};
  return record;
}

CountryRules country_rules(std::string_view country) {
  CountryRules rules;
  rules.code = domain::text::ascii_upper(domain::text::trim(country));
  rules.name = domain::country::name(rules.code);
  const domain::CountryProfile* profile = domain::country::profile(rules.code);
  if (profile == nullptr) {
    rules.register_title = "Register";
    rules.register_court_label = "Registergericht";
    rules.register_number_label = "Registernummer";
    rules.managers_label = "Geschäftsführer";
    rules.vat_label = "USt-IdNr.";
    rules.tax_short = "MwSt.";
    return rules;
  }
  rules.code = profile->code;
  rules.known = true;
  rules.currency = profile->currency;
  rules.legal_forms.assign(profile->legal_forms.begin(), profile->legal_forms.end());
  rules.register_title = profile->register_title;
  rules.register_court_label = profile->register_court_label;
  rules.register_number_label = profile->register_number_label;
  rules.register_number_placeholder = profile->register_number_placeholder;
  rules.managers_label = profile->managers_label;
  rules.has_tax_number = profile->has_tax_number;
  rules.vat_label = profile->vat_label;
  rules.vat_format_hint = profile->vat_format_hint;
  rules.invoices_supported = profile->invoices_supported;
  rules.tax_short = profile->tax_short;
  for (const auto& [vat_class, label] : kClassLabels) {
    const std::uint32_t rate = profile->rate_of(vat_class);
    rules.vat_classes.push_back({vat_class, std::string(label), rate, domain::percent_text(rate)});
  }
  rules.small_business_label = profile->small_business_label;
  rules.small_business_without_tax_id = profile->small_business_without_tax_id;
  rules.datev_supported = profile->datev_supported;
  rules.xrechnung_supported = profile->xrechnung_supported;
  return rules;
}

}  // namespace pelora::app::company
