#include "typeset/library/visualize/srgb.hpp"

#include <cmath>

namespace morvel {

Rgba srgb_to_linear(Rgba c) {
  for (int i = 0; i < 3; ++i) {
    const float v = c[i];
    // The comparison is false for NaN, which takes the power segment.
    if (v <= 0.04045f) c[i] = v * 0.07739938f;  // 1 / 12.92
    else c[i] = std::pow(std::fma(v, 0.94786727f, 0.0521327f), 2.4f);  // ((v + 0.055) / 1.055)^2.4
  }
  return c;
}

}  // namespace morvel
