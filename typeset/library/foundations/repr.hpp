#pragma once
// The repr of values: a short text that reads like Morvel code giving the
// value, and the text builders of numbers and strings that it uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "typeset/library/foundations/value.hpp"

namespace morvel {

std::string repr(const Value& value);

namespace repr_text {
std::string format_float(double value, std::optional<int> precision, bool force_separator, std::string_view unit);
std::string display_float(double value);
std::string format_int_with_base(std::int64_t n, int base);
std::string str(std::string_view text);
std::string length(const Length& l);
std::string rel(const Rel& r);
std::string join_in_parens(const std::vector<std::string>& members, bool trailing_comma);
std::string join_with_conjunction(const std::vector<std::string>& texts, std::string_view conjunction);
}  // namespace repr_text

// Content that shows the value when it is placed into the document.
Content display(const Value& value);

}  // namespace morvel
