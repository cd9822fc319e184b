#include "support/json/number.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pelora::json {
namespace {

TEST(NumberTest, DoublesTakeTheShortestRoundTripForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1.0, "1.0"},
      {48.0, "48.0"},
      {1.5, "1.5"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {0.1, "0.1"},
      {0.001, "0.001"},
      {0.00001, "0.00001"},
      {0.000001, "1e-6"},
      {1.5e-7, "1.5e-7"},
      {1e300, "1e300"},
      {1e15, "1000000000000000.0"},
      {1e16, "1e16"},
      {123456789012.5, "123456789012.5"},
      {48.137154, "48.137154"},
      {1.8446744073709552e19, "1.8446744073709552e19"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
      {-std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& c : cases) {
    std::string out;
    append_double(out, c.value);
    EXPECT_EQ(out, c.text);
  }
}

TEST(NumberTest, IntegersAtTheirLimits) {
  std::string out;
  append_signed(out, INT64_MIN);
  out += ' ';
  append_unsigned(out, UINT64_MAX);
  EXPECT_EQ(out, "-9223372036854775808 18446744073709551615");
}

}  // namespace
}  // namespace pelora::json
