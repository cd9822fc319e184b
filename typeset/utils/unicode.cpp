#include "typeset/utils/unicode.hpp"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include <memory>

namespace morvel::unicode {

char32_t decode(std::string_view text, std::size_t pos, std::size_t& len) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  unsigned char b = s[pos];
  if (b < 0x80) {
    len = 1;
    return b;
  }
  int extra = 0;
  char32_t c = 0;
  if ((b & 0xE0) == 0xC0) {
    extra = 1;
    c = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2;
    c = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3;
    c = b & 0x07;
  } else {
    len = 1;
    return 0xFFFD;
  }
  if (pos + extra >= n) {
    len = 1;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    unsigned char t = s[pos + i];
    if ((t & 0xC0) != 0x80) {
      len = 1;
      return 0xFFFD;
    }
    c = (c << 6) | (t & 0x3F);
  }
  len = static_cast<std::size_t>(extra) + 1;
  return c;
}

bool decode_before(std::string_view text, std::size_t pos, char32_t& c, std::size_t& len) {
  if (pos == 0) return false;
  std::size_t start = pos - 1;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  while (start > 0 && pos - start < 4 && (s[start] & 0xC0) == 0x80) --start;
  std::size_t l = 0;
  c = decode(text, start, l);
  if (start + l != pos) {
    c = 0xFFFD;
    len = 1;
    return true;
  }
  len = l;
  return true;
}

std::size_t utf8_len(char32_t c) {
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (c < 0x10000) return 3;
  return 4;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

static bool ascii_alpha(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
static bool ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }

bool is_xid_start(char32_t c) {
  if (c < 0x80) return ascii_alpha(c);
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_XID_START);
}

bool is_xid_continue(char32_t c) {
  if (c < 0x80) return ascii_alpha(c) || ascii_digit(c) || c == '_';
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_XID_CONTINUE);
}

bool is_white_space(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}

bool is_alphabetic(char32_t c) {
  if (c < 0x80) return ascii_alpha(c);
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool is_numeric(char32_t c) {
  if (c < 0x80) return ascii_digit(c);
  return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool is_newline(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

bool is_wordy(char32_t c) {
  if (c < 0x80) return ascii_alpha(c) || ascii_digit(c);
  if (!is_alphabetic(c) && !is_numeric(c)) return false;
  UErrorCode err = U_ZERO_ERROR;
  UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &err);
  return !(script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
           script == USCRIPT_HANGUL);
}

namespace {

struct BreakDeleter {
  void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

UBreakIterator* grapheme_iterator() {
  thread_local std::unique_ptr<UBreakIterator, BreakDeleter> it = [] {
    UErrorCode err = U_ZERO_ERROR;
    return std::unique_ptr<UBreakIterator, BreakDeleter>(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &err));
  }();
  return it.get();
}

}  // namespace

std::size_t grapheme_len(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  std::size_t first = 0;
  char32_t c = decode(text, pos, first);
  // Fast path: an ASCII character followed by ASCII (or the end) is a
  // cluster of its own, except CR LF.
  if (c < 0x80 && (pos + 1 >= text.size() || static_cast<unsigned char>(text[pos + 1]) < 0x80)) {
    if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return 2;
    return 1;
  }
  // Clusters are short; look at a bounded window so that the cost per call
  // does not depend on the length of the rest of the text.
  std::size_t window = std::min<std::size_t>(text.size() - pos, 1024);
  while (pos + window < text.size() && (static_cast<unsigned char>(text[pos + window]) & 0xC0) == 0x80) --window;
  UErrorCode err = U_ZERO_ERROR;
  UText ut = UTEXT_INITIALIZER;
  utext_openUTF8(&ut, text.data() + pos, static_cast<int64_t>(window), &err);
  UBreakIterator* it = grapheme_iterator();
  if (U_FAILURE(err) || it == nullptr) {
    utext_close(&ut);
    return first;
  }
  ubrk_setUText(it, &ut, &err);
  int32_t end = ubrk_following(it, 0);
  utext_close(&ut);
  if (U_FAILURE(err) || end <= 0) return first;
  return static_cast<std::size_t>(end);
}

bool is_single_grapheme(std::string_view text) { return !text.empty() && grapheme_len(text, 0) == text.size(); }

bool is_ident(std::string_view text) {
  if (text.empty()) return false;
  std::size_t pos = 0;
  bool first = true;
  while (pos < text.size()) {
    std::size_t len = 0;
    char32_t c = decode(text, pos, len);
    if (first) {
      if (!(c == '_' || is_xid_start(c))) return false;
    } else if (!(c == '_' || c == '-' || is_xid_continue(c))) {
      return false;
    }
    first = false;
    pos += len;
  }
  return true;
}

std::size_t floor_boundary(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
  return pos;
}

std::optional<Utf8Error> utf8_error(std::string_view text) {
  const auto* b = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned c = b[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t need = 0;
    unsigned lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) need = 1;
    else if (c == 0xE0) need = 2, lo = 0xA0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) need = 2;
    else if (c == 0xED) need = 2, hi = 0x9F;
    else if (c == 0xF0) need = 3, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) need = 3;
    else if (c == 0xF4) need = 3, hi = 0x8F;
    else return Utf8Error{i, 1};
    for (std::size_t k = 1; k <= need; ++k) {
      if (i + k >= n) return Utf8Error{i, 0};
      const unsigned d = b[i + k];
      const bool ok = k == 1 ? (d >= lo && d <= hi) : (d >= 0x80 && d <= 0xBF);
      if (!ok) return Utf8Error{i, k};
    }
    i += need + 1;
  }
  return std::nullopt;
}

}  // namespace morvel::unicode
