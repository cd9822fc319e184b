#include "support/json/error.hpp"

#include <fmt/format.h>

#include "support/json/number.hpp"

namespace pelora::json {

std::string Error::to_string() const {
  if (!placed()) return message;
  return fmt::format("{} at line {} column {}", message, line, column);
}

namespace msg {

std::string invalid_type(std::string_view found, std::string_view expected) {
  return fmt::format("invalid type: {}, expected {}", found, expected);
}
std::string invalid_value(std::string_view found, std::string_view expected) {
  return fmt::format("invalid value: {}, expected {}", found, expected);
}
std::string invalid_length(std::uint64_t n, std::string_view expected) {
  return fmt::format("invalid length {}, expected {}", n, expected);
}
std::string missing_field(std::string_view key) {
  return fmt::format("missing field `{}`", key);
}
std::string duplicate_field(std::string_view key) {
  return fmt::format("duplicate field `{}`", key);
}
std::string unknown_field(std::string_view key) {
  return fmt::format("unknown field `{}`", key);
}

std::string unknown_variant(std::string_view word, const std::string_view* words, std::size_t count) {
  std::string out = fmt::format("unknown variant `{}`, ", word);
  if (count == 0) {
    out += "there are no variants";
    return out;
  }
  out += "expected ";
  if (count == 1) {
    fmt::format_to(std::back_inserter(out), "`{}`", words[0]);
  } else if (count == 2) {
    fmt::format_to(std::back_inserter(out), "`{}` or `{}`", words[0], words[1]);
  } else {
    out += "one of ";
    for (std::size_t i = 0; i < count; ++i) {
      if (i != 0) out += ", ";
      fmt::format_to(std::back_inserter(out), "`{}`", words[i]);
    }
  }
  return out;
}

std::string untagged_no_match(std::string_view enum_name) {
  return fmt::format("data did not match any variant of untagged enum {}", enum_name);
}

std::string struct_expected(std::string_view name, bool variant) {
  return fmt::format("{}{}", variant ? "struct variant " : "struct ", name);
}
std::string with_elements(std::string_view type_text, std::size_t n) {
  return fmt::format("{} with {} {}", type_text, n, n == 1 ? "element" : "elements");
}
std::string elements_in_sequence(std::size_t n) {
  return fmt::format("{} {} in sequence", n, n == 1 ? "element" : "elements");
}

std::string array_of_length(std::size_t n) {
  return fmt::format("an array of length {}", n);
}
std::string variant_index(std::size_t n) {
  return fmt::format("variant index 0 <= i < {}", n);
}
std::string tagged_enum(std::string_view kind, std::string_view name) {
  return fmt::format("{}{}enum {}", kind, kind.empty() ? "" : " ", name);
}
std::string unit_variant(std::string_view enum_name, std::string_view variant) {
  return fmt::format("unit variant {}::{}", enum_name, variant);
}

std::string found_bool(bool b) {
  return b ? "boolean `true`" : "boolean `false`";
}
std::string found_unsigned(std::uint64_t v) {
  return fmt::format("integer `{}`", v);
}
std::string found_signed(std::int64_t v) {
  return fmt::format("integer `{}`", v);
}
std::string found_float(double v) {
  std::string out = "floating point `";
  append_double(out, v);
  out += '`';
  return out;
}

std::string found_string(std::string_view s) {
  std::string out = "string \"";
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        if (c < 0x20 || c == 0x7f)
          fmt::format_to(std::back_inserter(out), "\\u{{{:x}}}", c);
        else
          out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

}  // namespace msg
}  // namespace pelora::json
