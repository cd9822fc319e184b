#include "support/json/number.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

#include "support/json/error.hpp"

namespace pelora::json {

void append_unsigned(std::string& out, std::uint64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void append_signed(std::string& out, std::int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void append_double(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  // Shortest round-trip digits from the standard library, then laid out the
  // way JSON writers commonly do.
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  const char* p = buf;
  const char* end = r.ptr;
  if (*p == '-') {
    out += '-';
    ++p;
  }
  char digits[20];
  int length = 0;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.') digits[length++] = *p;
  int exp10 = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exp10);
  if (length == 1 && digits[0] == '0') {
    out += "0.0";
    return;
  }
  // value = 0.d1d2...dn * 10^kk
  const int kk = exp10 + 1;
  if (length <= kk && kk <= 16) {
    out.append(digits, length);
    out.append(kk - length, '0');
    out += ".0";
  } else if (0 < kk && kk <= 16) {
    out.append(digits, kk);
    out += '.';
    out.append(digits + kk, length - kk);
  } else if (-5 < kk && kk <= 0) {
    out += "0.";
    out.append(-kk, '0');
    out.append(digits, length);
  } else {
    out += digits[0];
    if (length > 1) {
      out += '.';
      out.append(digits + 1, length - 1);
    }
    out += 'e';
    append_signed(out, kk - 1);
  }
}

std::string describe(const Number& n) {
  switch (n.kind) {
    case Number::Kind::unsigned_int:
      return msg::found_unsigned(n.u);
    case Number::Kind::signed_int:
      return msg::found_signed(n.i);
    case Number::Kind::floating:
      break;
  }
  return msg::found_float(n.f);
}

}  // namespace pelora::json
