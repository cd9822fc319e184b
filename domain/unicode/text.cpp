#include "domain/unicode/text.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace pelora::domain::text {

bool is_white_space(char32_t c) {
  if (c >= 0x09 && c <= 0x0D) return true;
  switch (c) {
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

std::size_t decode_utf8(std::string_view s, std::size_t pos, char32_t& out) {
  auto b = static_cast<unsigned char>(s[pos]);
  std::size_t len = 0;
  char32_t cp = 0;
  if (b < 0x80) {
    out = b;
    return 1;
  } else if ((b & 0xE0) == 0xC0) {
    len = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4;
    cp = b & 0x07;
  } else {
    out = b;
    return 1;
  }
  if (pos + len > s.size()) {
    out = b;
    return 1;
  }
  for (std::size_t i = 1; i < len; ++i) {
    auto c = static_cast<unsigned char>(s[pos + i]);
    if ((c & 0xC0) != 0x80) {
      out = b;
      return 1;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  out = cp;
  return len;
}

std::string_view trim(std::string_view s) {
  std::size_t start = 0;
  while (start < s.size()) {
    char32_t c;
    std::size_t n = decode_utf8(s, start, c);
    if (!is_white_space(c)) break;
    start += n;
  }
  return trim_end(s.substr(start));
}

std::string_view trim_end(std::string_view s) {
  // Walk forward and remember where the last non-blank character ends.
  std::size_t end = 0;
  std::size_t pos = 0;
  while (pos < s.size()) {
    char32_t c;
    std::size_t n = decode_utf8(s, pos, c);
    pos += n;
    if (!is_white_space(c)) end = pos;
  }
  return s.substr(0, end);
}

std::string strip_whitespace(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) {
    char32_t c;
    std::size_t n = decode_utf8(s, pos, c);
    if (!is_white_space(c)) out.append(s.substr(pos, n));
    pos += n;
  }
  return out;
}

namespace {
bool is_ascii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}
}  // namespace

std::string to_lower(std::string_view s) {
  if (is_ascii(s)) {
    std::string out(s);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
  u.toLower(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

std::string to_upper(std::string_view s) {
  if (is_ascii(s)) return ascii_upper(s);
  auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
  u.toUpper(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

std::string lower_first(std::string_view s) {
  if (s.empty()) return {};
  char32_t c;
  std::size_t n = decode_utf8(s, 0, c);
  std::string out = to_lower(s.substr(0, n));
  out.append(s.substr(n));
  return out;
}

std::string ascii_upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace pelora::domain::text
