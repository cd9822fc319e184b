#pragma once
// MathML operator data for the HTML export: the operator dictionary's
// default spacing and properties, fences, separators, characters that
// stretch inline, and letters with a mathematical italic form.
#include <cstdint>
#include <optional>
#include <string_view>

namespace morvel {

enum class OperatorForm : std::uint8_t { Infix = 0, Prefix = 1, Postfix = 2, Unspecified = 255 };

struct OperatorProperties {
  double lspace = 0;  // em
  double rspace = 0;  // em
  std::uint8_t flags = 0;
  OperatorForm form = OperatorForm::Unspecified;

  static constexpr std::uint8_t kStretchy = 1, kSymmetric = 2, kLargeop = 4, kMovableLimits = 8;
  bool operator==(const OperatorProperties&) const = default;
};

// Record number of an operator text in a form; 0 when it is not in the dictionary.
int mathml_operator_category(std::string_view op, OperatorForm form);
const OperatorProperties& mathml_operator_record(int record);
OperatorProperties mathml_operator_properties(std::string_view op, OperatorForm form, bool explicit_form);
bool mathml_is_fence(std::string_view op);
bool mathml_is_separator(std::string_view op);
bool mathml_is_inline_stretchy(char32_t c);
bool mathml_has_italic_mapping(std::string_view text);
std::optional<char32_t> mathml_two_char_operator(std::string_view text);

}  // namespace morvel
