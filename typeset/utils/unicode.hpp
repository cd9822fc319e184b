#pragma once
// Unicode character data for the lexer and parser: UTF-8 stepping and the
// properties the syntax needs. ASCII is answered from tables; everything
// else asks ICU.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morvel::unicode {

// Decodes the character at `pos` (which must be a character boundary) and
// stores its byte length in `len`. Invalid bytes decode as U+FFFD of length 1.
char32_t decode(std::string_view text, std::size_t pos, std::size_t& len);
// The character that ends right before `pos`, or none (returns false).
bool decode_before(std::string_view text, std::size_t pos, char32_t& c, std::size_t& len);
std::size_t utf8_len(char32_t c);
void append_utf8(std::string& out, char32_t c);
// Where text stops being valid UTF-8: the offset of the first invalid byte
// and the length of the invalid sequence (0 when the text ends inside a
// sequence); none for valid text.
struct Utf8Error {
  std::size_t valid_up_to;
  std::size_t error_len;
};
std::optional<Utf8Error> utf8_error(std::string_view text);

bool is_xid_start(char32_t c);
bool is_xid_continue(char32_t c);
bool is_white_space(char32_t c);
bool is_alphabetic(char32_t c);
bool is_numeric(char32_t c);  // Numeric_Type is not None
bool is_newline(char32_t c);
// Alphanumeric and not of the scripts Han, Hiragana, Katakana or Hangul.
bool is_wordy(char32_t c);
// Byte length of the extended grapheme cluster that starts at `pos`.
std::size_t grapheme_len(std::string_view text, std::size_t pos);
// True when the whole text is exactly one extended grapheme cluster.
bool is_single_grapheme(std::string_view text);
// Code identifier rule: not empty, starts with `_` or XID_Start, continues
// with `_`, `-` or XID_Continue.
bool is_ident(std::string_view text);
// Moves `pos` back to the nearest character boundary at or before it.
std::size_t floor_boundary(std::string_view text, std::size_t pos);

}  // namespace morvel::unicode
