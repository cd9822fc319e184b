#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelora::json {

// The one error of a failed read. `line` and `column` are 0 while the error is
// not placed (errors from parsed or buffered values never are).
struct Error {
  std::string message;
  std::uint32_t line = 0;
  std::uint32_t column = 0;

  bool placed() const { return line != 0 || column != 0; }
  // "<message> at line L column C", or the message alone when not placed.
  std::string to_string() const;
  friend bool operator==(const Error&, const Error&) = default;
};

// Every message template of the JSON layer, in one place.
namespace msg {
inline constexpr std::string_view eof_value = "EOF while parsing a value";
inline constexpr std::string_view eof_object = "EOF while parsing an object";
inline constexpr std::string_view eof_list = "EOF while parsing a list";
inline constexpr std::string_view eof_string = "EOF while parsing a string";
inline constexpr std::string_view expected_value = "expected value";
inline constexpr std::string_view expected_ident = "expected ident";
inline constexpr std::string_view expected_colon = "expected `:`";
inline constexpr std::string_view expected_list_comma = "expected `,` or `]`";
inline constexpr std::string_view expected_object_comma = "expected `,` or `}`";
inline constexpr std::string_view key_must_be_string = "key must be a string";
inline constexpr std::string_view trailing_comma = "trailing comma";
inline constexpr std::string_view trailing_characters = "trailing characters";
inline constexpr std::string_view recursion_limit = "recursion limit exceeded";
inline constexpr std::string_view invalid_number = "invalid number";
inline constexpr std::string_view number_out_of_range = "number out of range";
inline constexpr std::string_view invalid_escape = "invalid escape";
inline constexpr std::string_view control_character =
    "control character (\\u0000-\\u001F) found while parsing a string";
inline constexpr std::string_view invalid_code_point = "invalid unicode code point";
inline constexpr std::string_view lone_surrogate = "lone leading surrogate in hex escape";
inline constexpr std::string_view end_of_hex_escape = "unexpected end of hex escape";

// "invalid type: <found>, expected <expected>"
std::string invalid_type(std::string_view found, std::string_view expected);
// "invalid value: <found>, expected <expected>"
std::string invalid_value(std::string_view found, std::string_view expected);
// "invalid length <n>, expected <expected>"
std::string invalid_length(std::uint64_t n, std::string_view expected);
std::string missing_field(std::string_view key);
std::string duplicate_field(std::string_view key);
std::string unknown_field(std::string_view key);
// "unknown variant `w`, expected ..." over the accepted words in order.
std::string unknown_variant(std::string_view word, const std::string_view* words, std::size_t count);
std::string untagged_no_match(std::string_view enum_name);

// Expected texts.
std::string struct_expected(std::string_view name, bool variant = false);  // "struct X", "struct variant E::X"
// "<type text> with N elements" ("1 element")
std::string with_elements(std::string_view type_text, std::size_t n);
// "N elements in sequence" ("1 element in sequence")
std::string elements_in_sequence(std::size_t n);
inline constexpr std::string_view fewer_elements = "fewer elements in array";
inline constexpr std::string_view expected_bool = "a boolean";
inline constexpr std::string_view expected_string = "a string";
inline constexpr std::string_view expected_f64 = "f64";
inline constexpr std::string_view expected_sequence = "a sequence";
inline constexpr std::string_view expected_map = "a map";
inline constexpr std::string_view expected_unit = "unit";
inline constexpr std::string_view expected_string_or_map = "string or map";
inline constexpr std::string_view expected_single_key = "map with a single key";
inline constexpr std::string_view expected_variant_identifier = "variant identifier";
inline constexpr std::string_view expected_struct_variant = "struct variant";
inline constexpr std::string_view expected_newtype_variant = "newtype variant";
inline constexpr std::string_view expected_pair = "a tuple of size 2";
std::string array_of_length(std::size_t n);  // "an array of length N"
std::string variant_index(std::size_t n);    // "variant index 0 <= i < N"
// "internally tagged enum X", "adjacently tagged enum X", "untagged enum X"
std::string tagged_enum(std::string_view kind, std::string_view name);
std::string unit_variant(std::string_view enum_name, std::string_view variant);  // "unit variant E::V"

// Descriptions of a found value.
inline constexpr std::string_view found_null = "null";
inline constexpr std::string_view found_seq = "sequence";
inline constexpr std::string_view found_map = "map";
inline constexpr std::string_view found_unit_variant = "unit variant";
std::string found_bool(bool b);
std::string found_unsigned(std::uint64_t v);
std::string found_signed(std::int64_t v);
std::string found_float(double v);
std::string found_string(std::string_view s);
}  // namespace msg

}  // namespace pelora::json
