#pragma once
// Decoding gamma-encoded sRGB channels to linear light, as the colour
// conversions need it for colours given in the HSL and HSV spaces.
#include <array>

namespace morvel {

// Red, green, blue and alpha; alpha passes through unchanged.
using Rgba = std::array<float, 4>;
Rgba srgb_to_linear(Rgba encoded);

}  // namespace morvel
