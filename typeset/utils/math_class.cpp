#include "typeset/utils/math_class.hpp"

#include <unicode/uchar.h>

namespace morvel {

namespace {

// ASCII classes, indexed by code point from U+0020.
constexpr char kAscii[] =
    "SNNNNNNNOCNVPNPBNNNNNNNNNNPPRRRPN"   // U+0020 .. U+0040
    "AAAAAAAAAAAAAAAAAAAAAAAAAA"          // A .. Z
    "OBCNNN"                              // [ \ ] ^ _ `
    "AAAAAAAAAAAAAAAAAAAAAAAAAA"          // a .. z
    "OFCN";                               // { | } ~

MathClass from_letter(char l) {
  switch (l) {
    case 'N': return MathClass::Normal;
    case 'A': return MathClass::Alphabetic;
    case 'B': return MathClass::Binary;
    case 'C': return MathClass::Closing;
    case 'F': return MathClass::Fence;
    case 'O': return MathClass::Opening;
    case 'P': return MathClass::Punctuation;
    case 'R': return MathClass::Relation;
    case 'S': return MathClass::Space;
    case 'V': return MathClass::Vary;
    default: return MathClass::Normal;
  }
}

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

}  // namespace

std::optional<MathClass> default_math_class(char32_t c) {
  // Characters whose class the engine fixes itself.
  switch (c) {
    case 0x2E: case 0x2F: case 0x22A5: case 0x22EE: case 0x22EF: case 0x22F0: case 0x22F1: return MathClass::Normal;
    case 0x3A: return MathClass::Relation;
    case 0x060C: return MathClass::Punctuation;
    case 0x214B: case 0x27C7: return MathClass::Binary;
    case 0x23B0: case 0x27C5: return MathClass::Opening;
    case 0x23B1: case 0x27C6: return MathClass::Closing;
    default: break;
  }
  if (c >= 0x20 && c <= 0x7E) {
    char l = kAscii[c - 0x20];
    if (c == 0x60) return std::nullopt;
    return from_letter(l);
  }
  if (c < 0x20 || c == 0x7F) return std::nullopt;
  if (c == 0xA0 || in(c, 0x2000, 0x200A) || c == 0x205F) return MathClass::Space;
  if (c == 0x2016 || c == 0x2980 || c == 0x2999 || c == 0x299A) return MathClass::Fence;
  if (in(c, 0x2210, 0x2211) || c == 0x220F || in(c, 0x222B, 0x2233) || in(c, 0x22C0, 0x22C3) ||
      in(c, 0x2A00, 0x2A1C))
    return MathClass::Large;
  if (in(c, 0x2190, 0x21FF) || in(c, 0x27F0, 0x27FF) || in(c, 0x2900, 0x297F)) return MathClass::Relation;
  if (in(c, 0x1D400, 0x1D7FF) || in(c, 0x0391, 0x03C9) || c == 0x03D1 || c == 0x03D5 || c == 0x03D6 ||
      c == 0x03F0 || c == 0x03F1 || c == 0x03F5 || in(c, 0x2102, 0x2149))
    return MathClass::Alphabetic;
  const int gc = u_charType(static_cast<UChar32>(c));
  switch (gc) {
    case U_START_PUNCTUATION: return MathClass::Opening;
    case U_END_PUNCTUATION: return MathClass::Closing;
    case U_NON_SPACING_MARK:
      if (in(c, 0x0300, 0x036F) || in(c, 0x20D0, 0x20FF)) return MathClass::Diacritic;
      return std::nullopt;
    case U_MATH_SYMBOL: {
      switch (c) {
        case 0xAC: return MathClass::Unary;
        case 0xB1: case 0xD7: case 0xF7: return MathClass::Binary;
        default: break;
      }
      if (in(c, 0x2208, 0x220D) || c == 0x221D || in(c, 0x2223, 0x2226) || in(c, 0x2236, 0x2237) ||
          in(c, 0x2239, 0x223D) || in(c, 0x2241, 0x228B) || in(c, 0x228F, 0x2292) || in(c, 0x22A2, 0x22A4) ||
          in(c, 0x22A6, 0x22B8) || in(c, 0x22C8, 0x22CD) || in(c, 0x22D0, 0x22D1) || in(c, 0x22D4, 0x22ED) ||
          in(c, 0x22F2, 0x22FF) || in(c, 0x2A66, 0x2AFF))
        return MathClass::Relation;
      if (c == 0x2200 || in(c, 0x2202, 0x2207) || c == 0x221E || c == 0x2205) return MathClass::Normal;
      if (in(c, 0x221A, 0x221C)) return MathClass::Large;
      return MathClass::Binary;
    }
    default: return std::nullopt;
  }
}

}  // namespace morvel
