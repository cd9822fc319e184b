#pragma once
// A float that is never NaN, with a total order; and decimal rounding.
#include <cmath>
#include <cstdint>
#include <optional>

namespace morvel {

class Scalar {
 public:
  constexpr Scalar() = default;
  explicit Scalar(double v) : v_(std::isnan(v) ? 0.0 : v) {}
  double get() const { return v_; }

  bool eq(Scalar o) const;
  int cmp(Scalar o) const;
  bool operator==(Scalar o) const { return eq(o); }
  bool operator<(Scalar o) const { return cmp(o) < 0; }
  Scalar operator+(Scalar o) const { return Scalar(v_ + o.v_); }
  Scalar operator-(Scalar o) const { return Scalar(v_ - o.v_); }
  Scalar operator*(Scalar o) const { return Scalar(v_ * o.v_); }
  Scalar operator/(Scalar o) const { return Scalar(v_ / o.v_); }
  Scalar operator-() const { return Scalar(-v_); }

 private:
  double v_ = 0.0;
};

double round_with_precision(double x, std::int16_t digits);
std::optional<std::int64_t> round_int_with_precision(std::int64_t n, std::int16_t digits);

}  // namespace morvel
