#pragma once
// The math class of a character (how it behaves in a formula).
#include <cstdint>
#include <optional>

namespace morvel {

enum class MathClass : std::uint8_t {
  Normal,
  Alphabetic,
  Binary,
  Closing,
  Diacritic,
  Fence,
  GlyphPart,
  Large,
  Opening,
  Punctuation,
  Relation,
  Space,
  Unary,
  Vary,
  Special,
};

std::optional<MathClass> default_math_class(char32_t c);

}  // namespace morvel
