#pragma once
// What differs between the three countries the system serves (VAT rates,
// currency, legal forms, register and tax labels, feature flags), and the
// built-in list of country codes with their German names.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::domain {

enum class VatClass : std::uint8_t { Normal = 0, Reduced = 1, Reduced2 = 2, Exempt = 3 };

// The stored key of a class: "normal", "reduced", "reduced2", "exempt"; the
// same words are its JSON form.
const json::Words& json_words(json::Type<VatClass>);
std::string_view vat_class_key(VatClass c);
// Exact, case-sensitive match of one of the four keys.
std::optional<VatClass> vat_class_from_key(std::string_view key);

struct CountryProfile {
  std::uint32_t normal_rate_bp;
  std::uint32_t reduced_rate_bp;
  std::uint32_t reduced2_rate_bp;
  std::uint32_t exempt_rate_bp;
  std::string_view code;
  std::string_view name;
  std::string_view currency;
  std::span<const std::string_view> legal_forms;
  std::string_view register_title;
  std::string_view register_court_label;
  std::string_view register_number_label;
  std::string_view register_number_placeholder;
  std::string_view managers_label;
  std::string_view vat_label;
  std::string_view vat_format_hint;
  std::string_view tax_short;
  std::string_view small_business_label;
  std::string_view small_business_note;
  bool has_tax_number;
  bool invoices_supported;
  bool small_business_without_tax_id;
  bool datev_supported;
  bool xrechnung_supported;

  // The rate of a class.
  std::uint32_t rate_of(VatClass c) const;
  // The first class, in class order, whose rate equals the given one.
  std::optional<VatClass> vat_class_of(std::uint32_t rate_bp) const;
  // The distinct rates of the four classes, descending.
  std::vector<std::uint32_t> vat_rates() const;
};

namespace country {

// The profile of DE, AT or CH (trimmed, ASCII letters upper-cased); none else.
const CountryProfile* profile(std::string_view code);
bool invoices_supported(std::string_view code);

// The German name of a code; an unknown code comes back exactly as passed.
std::string name(std::string_view code);
// The code of a country text: a code as written or a German name in any case.
// A blank text means Germany.
std::optional<std::string> code(std::string_view text);
// Whether the text names a country (by German name only), and if so whether
// that country is not Germany.
std::optional<bool> abroad_by_name(std::string_view text);

struct CountryEntry {
  std::string_view code;
  std::string_view name;
};
// All countries in ascending code order.
std::span<const CountryEntry> all();

}  // namespace country
}  // namespace pelora::domain
