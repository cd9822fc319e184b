#include <cmath>

#include "typeset/utils/scalar.hpp"

namespace morvel {

double round_with_precision(double x, std::int16_t digits) {
  if (std::isnan(x) || std::isinf(x)) return x;
  if (digits < 0) {
    if (digits < -308) return std::copysign(0.0, x);
    const double c = std::pow(10.0, -digits);
    return std::round(x / c) * c;
  }
  if (digits > 14 || std::fabs(x) >= 9007199254740992.0) return x;
  const double c = digits == 0 ? 1.0 : std::pow(10.0, digits);
  return std::round(x * c) / c;
}

std::optional<std::int64_t> round_int_with_precision(std::int64_t n, std::int16_t digits) {
  if (digits >= 0) return n;
  const int k = -digits;
  // p = 10^(k-1) by repeated squaring; an overflow means every value rounds to 0.
  std::int64_t p = 1;
  {
    std::int64_t base = 10;
    int e = k - 1;
    bool overflow = false;
    while (e > 0) {
      if (e & 1) {
        if (__builtin_mul_overflow(p, base, &p)) overflow = true;
      }
      e >>= 1;
      if (e > 0 && __builtin_mul_overflow(base, base, &base)) {
        overflow = true;
        break;
      }
    }
    if (overflow) return 0;
  }
  std::int64_t q = n / p;
  if (q == 0) return 0;
  const std::int64_t r = q % 10;
  if (r >= -4 && r <= 4) {
    q -= r;
  } else {
    std::int64_t away = q > 0 ? 10 : -10;
    if (__builtin_sub_overflow(q, r, &q) || __builtin_add_overflow(q, away, &q)) return std::nullopt;
  }
  std::int64_t out = 0;
  if (__builtin_mul_overflow(q, p, &out)) return std::nullopt;
  return out;
}

}  // namespace morvel
