#pragma once
// Unicode helpers the domain rules share: White_Space trimming and stripping,
// full case mapping. Texts are UTF-8; invalid bytes are kept as they are.
#include <string>
#include <string_view>

namespace pelora::domain::text {

// True for the characters with the Unicode White_Space property.
bool is_white_space(char32_t c);

// The text without White_Space characters at both ends.
std::string_view trim(std::string_view s);
std::string_view trim_end(std::string_view s);

// True when the text holds nothing but White_Space.
inline bool is_blank(std::string_view s) { return trim(s).empty(); }

// The text without any White_Space character, wherever it stands.
std::string strip_whitespace(std::string_view s);

// Full Unicode case mapping (root locale): ß becomes SS when upper-cased.
std::string to_lower(std::string_view s);
std::string to_upper(std::string_view s);

// Only the first character lower-cased (which may give several characters).
std::string lower_first(std::string_view s);

// ASCII letters a-z turned to capitals, everything else unchanged.
std::string ascii_upper(std::string_view s);

// Decodes one UTF-8 character at `pos`; on invalid bytes answers the byte
// itself and a length of 1. Returns the length in bytes.
std::size_t decode_utf8(std::string_view s, std::size_t pos, char32_t& out);

}  // namespace pelora::domain::text
