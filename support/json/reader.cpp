#include "support/json/reader.hpp"

#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelora::json {

namespace {

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// Bytes that end the fast path of a string: '"', '\\', control characters and
// every byte of a multi-byte UTF-8 sequence.
struct StringStops {
  bool stop[256] = {};
  constexpr StringStops() {
    for (int i = 0; i < 0x20; ++i) stop[i] = true;
    for (int i = 0x80; i < 0x100; ++i) stop[i] = true;
    stop[static_cast<unsigned char>('"')] = true;
    stop[static_cast<unsigned char>('\\')] = true;
  }
};
constexpr StringStops string_stops;

// Length of the UTF-8 sequence at p (lead byte >= 0x80), 0 when it is not
// well formed, -1 when the text ends inside it.
int utf8_length(const unsigned char* p, const unsigned char* end) {
  const unsigned c = p[0];
  int n;
  unsigned lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  for (int i = 1; i < n; ++i) {
    if (p + i >= end) return -1;
    const unsigned b = p[i];
    if (i == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return 0;
  }
  return n;
}

void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

Error TextReader::make_error(std::string message, std::size_t offset, bool at_byte) const {
  const std::size_t size = static_cast<std::size_t>(end_ - begin_);
  std::size_t upto = offset;
  if (upto > size) upto = size;
  std::uint32_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < upto; ++i) {
    if (begin_[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  std::size_t column = upto - line_start;
  if (at_byte && offset < size) column += 1;
  return Error{std::move(message), line, static_cast<std::uint32_t>(column)};
}

bool TextReader::fail_at_peek(std::string_view message) {
  if (!failed_) {
    failed_ = true;
    error_ = make_error(std::string(message), offset(), true);
  }
  return false;
}

bool TextReader::fail_here(std::string message) {
  if (!failed_) {
    failed_ = true;
    error_ = make_error(std::move(message), offset(), false);
  }
  return false;
}

bool TextReader::fail_unplaced(std::string message) {
  if (!failed_) {
    failed_ = true;
    unplaced_ = true;
    error_ = Error{std::move(message), 0, 0};
  }
  return false;
}

void TextReader::place_unplaced(char bracket) {
  if (!unplaced_) return;
  unplaced_ = false;
  if (peek() == static_cast<unsigned char>(bracket)) bump();
  Error placed = make_error(std::move(error_.message), offset(), false);
  error_ = std::move(placed);
}

bool TextReader::fail_closing(std::string message, char bracket) {
  if (peek() == static_cast<unsigned char>(bracket)) bump();
  return fail_here(std::move(message));
}

bool TextReader::hex_escape(std::uint32_t& cp) {
  cp = 0;
  for (int i = 0; i < 4; ++i) {
    if (p_ == end_) return fail_here(std::string(msg::eof_string));
    const char c = *p_++;
    std::uint32_t d;
    if (c >= '0' && c <= '9')
      d = static_cast<std::uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      d = static_cast<std::uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      d = static_cast<std::uint32_t>(c - 'A' + 10);
    else
      return fail_here(std::string(msg::invalid_escape));
    cp = cp * 16 + d;
  }
  return true;
}

// Moves to the first byte of a string's rest that needs a look (a quote, a
// backslash, a control byte or a byte of a multi-byte sequence), sixteen
// bytes at a time while the text has that many left. False when fewer are
// left, the caller then goes on byte by byte.
bool TextReader::skip_plain_bytes() {
#if defined(__SSE2__)
  while (end_ - p_ >= 16) {
    // Control bytes and bytes of multi-byte sequences compare below 0x20 as
    // signed bytes.
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
    const __m128i stops =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, _mm_set1_epi8('"')), _mm_cmpeq_epi8(w, _mm_set1_epi8('\\'))),
                     _mm_cmplt_epi8(w, _mm_set1_epi8(0x20)));
    const int mask = _mm_movemask_epi8(stops);
    if (mask != 0) {
      p_ += __builtin_ctz(static_cast<unsigned>(mask));
      return true;
    }
    p_ += 16;
  }
#endif
  return false;
}

template <bool Decode>
bool TextReader::string_impl(std::string_view* out) {
  ++p_;  // the opening quote
  const char* start = p_;
  bool escaped = false;
  if constexpr (Decode) scratch_.clear();
  for (;;) {
    if (!skip_plain_bytes()) {
      // Eight plain bytes at a time: no quote, backslash, control byte or
      // byte of a multi-byte sequence among them.
      constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
      while (end_ - p_ >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p_, 8);
        const std::uint64_t q = w ^ (ones * '"'), b = w ^ (ones * '\\');
        const std::uint64_t stop = (((w - ones * 0x20) & ~w) | ((q - ones) & ~q) | ((b - ones) & ~b) | w) & highs;
        if (stop != 0) break;
        p_ += 8;
      }
      while (p_ != end_ && !string_stops.stop[static_cast<unsigned char>(*p_)]) ++p_;
    }
    if (p_ == end_) return fail_here(std::string(msg::eof_string));
    const unsigned char c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      if constexpr (Decode) {
        if (escaped) {
          scratch_.append(start, p_);
          *out = scratch_;
        } else {
          *out = std::string_view(start, static_cast<std::size_t>(p_ - start));
        }
      }
      ++p_;
      return true;
    }
    if (c >= 0x80) {
      const int n =
          utf8_length(reinterpret_cast<const unsigned char*>(p_), reinterpret_cast<const unsigned char*>(end_));
      if (n < 0) {
        p_ = end_;
        return fail_here(std::string(msg::eof_string));
      }
      if (n == 0) return fail_at_peek(msg::invalid_code_point);
      p_ += n;
      continue;
    }
    if (c < 0x20) {
      ++p_;
      return fail_here(std::string(msg::control_character));
    }
    // A backslash.
    if constexpr (Decode) scratch_.append(start, p_);
    escaped = true;
    ++p_;
    if (p_ == end_) return fail_here(std::string(msg::eof_string));
    const char e = *p_++;
    char plain = 0;
    switch (e) {
      case '"':
        plain = '"';
        break;
      case '\\':
        plain = '\\';
        break;
      case '/':
        plain = '/';
        break;
      case 'b':
        plain = '\b';
        break;
      case 'f':
        plain = '\f';
        break;
      case 'n':
        plain = '\n';
        break;
      case 'r':
        plain = '\r';
        break;
      case 't':
        plain = '\t';
        break;
      case 'u': {
        std::uint32_t cp;
        if (!hex_escape(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail_here(std::string(msg::lone_surrogate));
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          if (p_ == end_) return fail_here(std::string(msg::eof_string));
          if (*p_ != '\\') {
            ++p_;
            return fail_here(std::string(msg::end_of_hex_escape));
          }
          ++p_;
          if (p_ == end_) return fail_here(std::string(msg::eof_string));
          if (*p_ != 'u') {
            ++p_;
            return fail_here(std::string(msg::end_of_hex_escape));
          }
          ++p_;
          std::uint32_t lo;
          if (!hex_escape(lo)) return false;
          if (lo < 0xDC00 || lo > 0xDFFF) return fail_here(std::string(msg::lone_surrogate));
          cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
        }
        if constexpr (Decode) append_utf8(scratch_, cp);
        start = p_;
        continue;
      }
      default:
        return fail_here(std::string(msg::invalid_escape));
    }
    if constexpr (Decode) scratch_ += plain;
    start = p_;
  }
}

bool TextReader::string(std::string_view& out) {
  return string_impl<true>(&out);
}

bool TextReader::number(Number& out) {
  const char* start = p_;
  const bool negative = *p_ == '-';
  if (negative) ++p_;
  if (p_ == end_) return fail_at_peek(msg::invalid_number);
  std::uint64_t mag = 0;
  bool overflow = false;
  const char* int_start = p_;
  if (*p_ == '0') {
    ++p_;
    if (p_ != end_ && is_digit(*p_)) return fail_at_peek(msg::invalid_number);
  } else if (is_digit(*p_)) {
    while (p_ != end_ && is_digit(*p_)) {
      const std::uint64_t d = static_cast<std::uint64_t>(*p_ - '0');
      if (mag > (UINT64_MAX - d) / 10) overflow = true;
      if (!overflow) mag = mag * 10 + d;
      ++p_;
    }
  } else {
    ++p_;
    return fail_here(std::string(msg::invalid_number));
  }
  const char* int_end = p_;
  bool floating = false;
  if (p_ != end_ && *p_ == '.') {
    ++p_;
    if (p_ == end_ || !is_digit(*p_)) return fail_at_peek(msg::invalid_number);
    while (p_ != end_ && is_digit(*p_)) ++p_;
    floating = true;
  }
  if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
    ++p_;
    if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
    if (p_ == end_) return fail_at_peek(msg::invalid_number);
    if (!is_digit(*p_)) {
      ++p_;
      return fail_here(std::string(msg::invalid_number));
    }
    while (p_ != end_ && is_digit(*p_)) ++p_;
    floating = true;
  }
  if (!floating && !overflow) {
    if (!negative) {
      out = Number::from_unsigned(mag);
      return true;
    }
    if (mag != 0 && mag <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
      out = Number::from_signed(static_cast<std::int64_t>(0 - mag));
      return true;
    }
  }
  double d = 0;
  auto r = std::from_chars(start, p_, d);
  if (r.ec == std::errc::result_out_of_range) {
    // Tell overflow from underflow by the place of the first significant digit.
    long e10 = 0;
    const char* q = int_start;
    bool found = false;
    for (; q < int_end; ++q) {
      if (*q != '0') {
        e10 = static_cast<long>(int_end - q);
        found = true;
        break;
      }
    }
    const char* frac_end = int_end;
    if (!found && int_end != p_ && *int_end == '.') {
      for (q = int_end + 1; q < p_ && is_digit(*q); ++q) {
        if (*q != '0') {
          e10 = -static_cast<long>(q - int_end - 1);
          found = true;
          break;
        }
      }
    }
    (void)frac_end;
    const char* ep = int_end;
    while (ep < p_ && *ep != 'e' && *ep != 'E') ++ep;
    long exp = 0;
    if (ep < p_) {
      const char* x = ep + 1;
      bool neg_exp = false;
      if (*x == '+' || *x == '-') neg_exp = *x++ == '-';
      for (; x < p_; ++x) {
        if (exp < 100000) exp = exp * 10 + (*x - '0');
      }
      if (neg_exp) exp = -exp;
    }
    if (found && e10 + exp > 0) return fail_here(std::string(msg::number_out_of_range));
    d = negative ? -0.0 : 0.0;
  }
  out = Number::from_double(d);
  return true;
}

bool TextReader::literal(std::string_view rest) {
  for (char c : rest) {
    if (p_ == end_) return fail_here(std::string(msg::eof_value));
    if (*p_++ != c) return fail_here(std::string(msg::expected_ident));
  }
  return true;
}

bool TextReader::invalid_type(std::string_view expected) {
  const int c = peek();
  switch (c) {
    case -1:
      return fail_at_peek(msg::eof_value);
    case 'n':
      bump();
      if (!literal("ull")) return false;
      return fail_here(msg::invalid_type(msg::found_null, expected));
    case 't':
      bump();
      if (!literal("rue")) return false;
      return fail_here(msg::invalid_type(msg::found_bool(true), expected));
    case 'f':
      bump();
      if (!literal("alse")) return false;
      return fail_here(msg::invalid_type(msg::found_bool(false), expected));
    case '"': {
      std::string_view s;
      if (!string(s)) return false;
      return fail_here(msg::invalid_type(msg::found_string(s), expected));
    }
    case '[':
      return fail_here(msg::invalid_type(msg::found_seq, expected));
    case '{':
      return fail_here(msg::invalid_type(msg::found_map, expected));
    default:
      if (c == '-' || is_digit(c)) {
        Number n;
        if (!number(n)) return false;
        return fail_here(msg::invalid_type(describe(n), expected));
      }
      return fail_at_peek(msg::expected_value);
  }
}

bool TextReader::invalid_value(const Number& n, std::string_view expected) {
  return fail_here(msg::invalid_value(describe(n), expected));
}

int TextReader::next_key(bool& first, std::string_view& key) {
  int c = peek();
  if (c == '}') return 0;
  if (first) {
    first = false;
    if (c == -1) return fail_at_peek(msg::eof_object), -1;
  } else if (c == ',') {
    bump();
    c = peek();
    if (c == '}') return fail_at_peek(msg::trailing_comma), -1;
    if (c == -1) return fail_at_peek(msg::eof_value), -1;
  } else if (c == -1) {
    return fail_at_peek(msg::eof_object), -1;
  } else {
    return fail_at_peek(msg::expected_object_comma), -1;
  }
  if (c != '"') return fail_at_peek(msg::key_must_be_string), -1;
  return string(key) ? 1 : -1;
}

bool TextReader::colon() {
  const int c = peek();
  if (c == ':') {
    bump();
    return true;
  }
  return fail_at_peek(c == -1 ? msg::eof_object : msg::expected_colon);
}

bool TextReader::end_object() {
  const int c = peek();
  if (c == '}') {
    bump();
    return true;
  }
  if (c == ',') return fail_at_peek(msg::trailing_comma);
  if (c == -1) return fail_at_peek(msg::eof_object);
  return fail_at_peek(msg::trailing_characters);
}

int TextReader::next_element(bool& first) {
  int c = peek();
  if (c == ']') return 0;
  if (first) {
    first = false;
    if (c == -1) return fail_at_peek(msg::eof_list), -1;
    return 1;
  }
  if (c == ',') {
    bump();
    c = peek();
    if (c == ']') return fail_at_peek(msg::trailing_comma), -1;
    if (c == -1) return fail_at_peek(msg::eof_value), -1;
    return 1;
  }
  if (c == -1) return fail_at_peek(msg::eof_list), -1;
  return fail_at_peek(msg::expected_list_comma), -1;
}

bool TextReader::end_array() {
  int c = peek();
  if (c == ']') {
    bump();
    return true;
  }
  if (c == ',') {
    bump();
    c = peek();
    return fail_at_peek(c == ']' ? msg::trailing_comma : msg::trailing_characters);
  }
  if (c == -1) return fail_at_peek(msg::eof_list);
  return fail_at_peek(msg::trailing_characters);
}

bool TextReader::finish() {
  if (peek() == -1) return true;
  return fail_at_peek(msg::trailing_characters);
}

bool TextReader::skip() {
  // Open brackets are kept in a byte stack rather than in nested calls, so a
  // skipped value may nest to any depth.
  skip_stack_.clear();
  for (;;) {
    // A value starts here.
    int c = peek();
    switch (c) {
      case -1:
        return fail_at_peek(msg::eof_value);
      case '"':
        if (!string_impl<false>(nullptr)) return false;
        break;
      case 'n':
        bump();
        if (!literal("ull")) return false;
        break;
      case 't':
        bump();
        if (!literal("rue")) return false;
        break;
      case 'f':
        bump();
        if (!literal("alse")) return false;
        break;
      case '[':
        bump();
        if (peek() == ']') {
          bump();
          break;
        }
        skip_stack_ += '[';
        continue;
      case '{':
        bump();
        c = peek();
        if (c == '}') {
          bump();
          break;
        }
        if (c == -1) return fail_at_peek(msg::eof_object);
        if (c != '"') return fail_at_peek(msg::key_must_be_string);
        if (!string_impl<false>(nullptr) || !colon()) return false;
        skip_stack_ += '{';
        continue;
      default:
        if (c == '-' || is_digit(c)) {
          Number n;
          if (!number(n)) return false;
          break;
        }
        return fail_at_peek(msg::expected_value);
    }
    // A value ended: close what it ends.
    for (;;) {
      if (skip_stack_.empty()) return true;
      c = peek();
      if (skip_stack_.back() == '[') {
        if (c == ',') {
          bump();
          break;
        }
        if (c == ']') {
          bump();
          skip_stack_.pop_back();
          continue;
        }
        return fail_at_peek(c == -1 ? msg::eof_list : msg::expected_list_comma);
      }
      if (c == ',') {
        bump();
        c = peek();
        if (c == -1) return fail_at_peek(msg::eof_value);
        if (c != '"') return fail_at_peek(msg::key_must_be_string);
        if (!string_impl<false>(nullptr) || !colon()) return false;
        break;
      }
      if (c == '}') {
        bump();
        skip_stack_.pop_back();
        continue;
      }
      return fail_at_peek(c == -1 ? msg::eof_object : msg::expected_object_comma);
    }
  }
}

template bool TextReader::string_impl<true>(std::string_view*);
template bool TextReader::string_impl<false>(std::string_view*);

}  // namespace pelora::json
