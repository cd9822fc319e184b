// sRGB decoding: the linear segment up to 0.04045, the power segment above,
// and alpha left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "typeset/library/visualize/srgb.hpp"

namespace morvel {
namespace {

TEST(SrgbToLinear, DecodesEachColourChannelAndKeepsAlpha) {
  struct Case {
    float in, out;
  };
  const Case cases[] = {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.04045f, 0.0031308f}, {0.5f, 0.21404f}, {-0.5f, -0.0386997f}};
  for (const auto& c : cases) {
    const auto out = srgb_to_linear({c.in, c.in, c.in, 0.25f});
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.out, 1e-5) << c.in;
    EXPECT_EQ(out[3], 0.25f);
  }
}

TEST(SrgbToLinear, TheTwoSegmentsMeetAndNanStaysNan) {
  const float below = srgb_to_linear({0.04045f, 0, 0, 1})[0];
  const float above = srgb_to_linear({std::nextafter(0.04045f, 1.0f), 0, 0, 1})[0];
  EXPECT_NEAR(below, above, 1e-6);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto out = srgb_to_linear({nan, 0.2f, 0.2f, nan});
  EXPECT_TRUE(std::isnan(out[0]));
  EXPECT_TRUE(std::isnan(out[3]));
}

}  // namespace
}  // namespace morvel
