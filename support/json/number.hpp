#pragma once

#include <cstdint>
#include <string>

namespace pelora::json {

// A JSON number as the reader classes it: a non-negative integer literal that
// fits 64 bits is unsigned, a negative one that fits is signed, every other
// literal (fraction, exponent, -0, beyond 64 bits) is floating point.
struct Number {
  enum class Kind : std::uint8_t { unsigned_int, signed_int, floating };
  Kind kind = Kind::unsigned_int;
  union {
    std::uint64_t u;
    std::int64_t i;
    double f;
  };
  Number() : u(0) {}
  static Number from_unsigned(std::uint64_t v) {
    Number n;
    n.kind = Kind::unsigned_int;
    n.u = v;
    return n;
  }
  static Number from_signed(std::int64_t v) {
    Number n;
    n.kind = Kind::signed_int;
    n.i = v;
    return n;
  }
  static Number from_double(double v) {
    Number n;
    n.kind = Kind::floating;
    n.f = v;
    return n;
  }
};

// Appends the decimal digits of an integer.
void append_unsigned(std::string& out, std::uint64_t v);
void append_signed(std::string& out, std::int64_t v);
// Appends the shortest decimal text that reads back to the same double, in
// the form 1.5, 48.0 (a whole number keeps ".0"), 0.001, 1e300 or 1.5e-7. A
// value that is not finite is written as "null".
void append_double(std::string& out, double v);
// The description of a number in error messages: "integer `n`" or
// "floating point `x`".
std::string describe(const Number& n);

}  // namespace pelora::json
