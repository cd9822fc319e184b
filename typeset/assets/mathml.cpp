#include "typeset/assets/mathml.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include "typeset/utils/unicode.hpp"

namespace morvel {

namespace {

constexpr double kEm18 = 1.0 / 18.0;
using P = OperatorProperties;
constexpr std::uint8_t S = P::kStretchy, Y = P::kSymmetric, L = P::kLargeop, M = P::kMovableLimits;

constexpr OperatorProperties kRecords[15] = {
    {5 * kEm18, 5 * kEm18, 0, OperatorForm::Unspecified},
    {5 * kEm18, 5 * kEm18, 0, OperatorForm::Unspecified},
    {5 * kEm18, 5 * kEm18, S, OperatorForm::Infix},
    {4 * kEm18, 4 * kEm18, 0, OperatorForm::Infix},
    {3 * kEm18, 3 * kEm18, 0, OperatorForm::Infix},
    {0, 0, 0, OperatorForm::Prefix},
    {0, 0, 0, OperatorForm::Postfix},
    {0, 0, S | Y, OperatorForm::Prefix},
    {0, 0, S | Y, OperatorForm::Postfix},
    {3 * kEm18, 3 * kEm18, Y | L, OperatorForm::Prefix},
    {0, 0, S, OperatorForm::Postfix},
    {3 * kEm18, 3 * kEm18, Y | L | M, OperatorForm::Prefix},
    {0, 0, 0, OperatorForm::Infix},
    {3 * kEm18, 0, 0, OperatorForm::Prefix},
    {0, 3 * kEm18, 0, OperatorForm::Infix},
};

// Category index (high four bits of an entry) to property record.
constexpr int kCategoryRecord[16] = {2, 5, 6, 0, 3, 7, 8, 0, 4, 9, 10, 0, 12, 11, 0, 0};

struct Range {
  std::uint16_t key;
  std::uint8_t packed;  // low four bits: run length - 1; high four bits: category index
};

constexpr std::uint16_t key_of(int form, char32_t c) {
  return static_cast<std::uint16_t>(form * 0x1000 + (c <= 0x3FF ? c : c - 0x1C00));
}
constexpr Range R(int form, char32_t c, int run, int category) {
  return {key_of(form, c), static_cast<std::uint8_t>((category << 4) | (run - 1))};
}

// Category indices: 0 stretchy infix, 1 prefix, 2 postfix, 4 infix 4/18,
// 5 stretchy symmetric prefix (fences), 6 stretchy symmetric postfix,
// 8 infix 3/18, 9 large prefix, 10 stretchy postfix (accents),
// 12 invisible infix, 13 large prefix with movable limits.
constexpr Range kRanges[] = {
    // infix
    R(0, 0x002A, 1, 8), R(0, 0x002B, 1, 4), R(0, 0x002D, 1, 4), R(0, 0x005C, 1, 8), R(0, 0x00B1, 1, 4),
    R(0, 0x00B7, 1, 8), R(0, 0x00D7, 1, 8), R(0, 0x00F7, 1, 8), R(0, 0x0322, 1, 8), R(0, 0x0326, 1, 4),
    R(0, 0x0328, 1, 4), R(0, 0x2061, 4, 12), R(0, 0x2190, 16, 0), R(0, 0x21A0, 16, 0), R(0, 0x21B0, 16, 0),
    R(0, 0x21C0, 16, 0), R(0, 0x21D0, 16, 0), R(0, 0x21E0, 16, 0), R(0, 0x21F0, 16, 0), R(0, 0x2212, 2, 4),
    R(0, 0x2215, 1, 8), R(0, 0x2216, 1, 8), R(0, 0x2217, 1, 8), R(0, 0x2218, 2, 8), R(0, 0x2227, 4, 4),
    R(0, 0x2295, 5, 4), R(0, 0x229A, 2, 8), R(0, 0x229E, 4, 4), R(0, 0x22C4, 3, 8), R(0, 0x27F0, 16, 0),
    R(0, 0x2900, 16, 0), R(0, 0x2910, 16, 0), R(0, 0x2920, 1, 0), R(0, 0x2942, 12, 0), R(0, 0x2950, 16, 0),
    R(0, 0x2960, 14, 0),
    // prefix
    R(1, 0x0021, 1, 1), R(1, 0x0028, 1, 5), R(1, 0x002B, 1, 1), R(1, 0x002D, 1, 1), R(1, 0x005B, 1, 5),
    R(1, 0x007B, 2, 5), R(1, 0x00AC, 1, 1), R(1, 0x00B1, 1, 1), R(1, 0x0331, 1, 5), R(1, 0x2016, 1, 5),
    R(1, 0x2018, 1, 1), R(1, 0x201C, 1, 1), R(1, 0x2200, 1, 1), R(1, 0x2203, 2, 1), R(1, 0x2207, 1, 1),
    R(1, 0x220F, 3, 13), R(1, 0x2212, 2, 1), R(1, 0x222B, 9, 9), R(1, 0x22C0, 4, 13), R(1, 0x2308, 1, 5),
    R(1, 0x230A, 1, 5), R(1, 0x2329, 1, 5), R(1, 0x2772, 1, 5), R(1, 0x27E6, 1, 5), R(1, 0x27E8, 1, 5),
    R(1, 0x27EA, 1, 5), R(1, 0x27EC, 1, 5), R(1, 0x27EE, 1, 5), R(1, 0x2980, 1, 5), R(1, 0x2983, 1, 5),
    R(1, 0x2985, 1, 5), R(1, 0x2987, 1, 5), R(1, 0x2A00, 11, 13),
    // postfix
    R(2, 0x0021, 1, 2), R(2, 0x0022, 1, 2), R(2, 0x0025, 2, 2), R(2, 0x0027, 1, 2), R(2, 0x0029, 1, 6),
    R(2, 0x005D, 1, 6), R(2, 0x005E, 2, 10), R(2, 0x0060, 1, 2), R(2, 0x007C, 2, 6), R(2, 0x007E, 1, 10),
    R(2, 0x00A8, 1, 2), R(2, 0x00AF, 1, 10), R(2, 0x00B0, 1, 2), R(2, 0x00B4, 1, 2), R(2, 0x00B8, 1, 2),
    R(2, 0x02C6, 2, 10), R(2, 0x02C9, 1, 10), R(2, 0x02CD, 1, 10), R(2, 0x02D8, 4, 2), R(2, 0x02DC, 1, 10),
    R(2, 0x02DD, 1, 2), R(2, 0x02F7, 1, 10), R(2, 0x0302, 1, 10), R(2, 0x0320, 1, 2), R(2, 0x0327, 1, 2),
    R(2, 0x0331, 1, 2), R(2, 0x0332, 1, 10), R(2, 0x2016, 1, 6), R(2, 0x2019, 1, 2), R(2, 0x201D, 1, 2),
    R(2, 0x2032, 6, 2), R(2, 0x203E, 1, 10), R(2, 0x2309, 1, 6), R(2, 0x230B, 1, 6), R(2, 0x232A, 1, 6),
    R(2, 0x23B4, 2, 10), R(2, 0x23DC, 6, 10), R(2, 0x2773, 1, 6), R(2, 0x27E7, 1, 6), R(2, 0x27E9, 1, 6),
    R(2, 0x27EB, 1, 6), R(2, 0x27ED, 1, 6), R(2, 0x27EF, 1, 6), R(2, 0x2984, 1, 6), R(2, 0x2986, 1, 6),
    R(2, 0x2988, 1, 6),
};

constexpr bool sorted_without_overlap() {
  for (std::size_t i = 1; i < std::size(kRanges); ++i)
    if (kRanges[i].key <= kRanges[i - 1].key + (kRanges[i - 1].packed & 0x0F)) return false;
  return true;
}
static_assert(sorted_without_overlap());

// Every entry names a category that has a property record, and no run
// spills over into the keys of the next form.
constexpr bool categories_and_runs_valid() {
  for (const Range& r : kRanges) {
    if (kCategoryRecord[r.packed >> 4] == 0) return false;
    const int last = r.key + (r.packed & 0x0F);
    if (last / 0x1000 != r.key / 0x1000) return false;
  }
  return true;
}
static_assert(categories_and_runs_valid());

constexpr std::string_view kTwoChar[18] = {"!!", "!=", "&&", "**", "*=", "++", "+=", "--", "-=",
                                            "->", "//", "/=", ":=", "<=", "<>", "==", ">=", "||"};

constexpr std::array<std::pair<char32_t, int>, 16> kFences = {{{0x0028, 2},
                                                               {0x005B, 1},
                                                               {0x005D, 1},
                                                               {0x007B, 3},
                                                               {0x0331, 1},
                                                               {0x2016, 1},
                                                               {0x2018, 2},
                                                               {0x201C, 2},
                                                               {0x2308, 4},
                                                               {0x2329, 2},
                                                               {0x2772, 2},
                                                               {0x27E6, 10},
                                                               {0x2980, 1},
                                                               {0x2983, 23},
                                                               {0x29D8, 4},
                                                               {0x29FC, 2}}};

// Characters that stretch along the inline axis, as inclusive runs.
constexpr std::pair<char32_t, char32_t> kInlineStretchy[] = {
    {0x003D, 0x003D}, {0x005E, 0x005F}, {0x007E, 0x007E}, {0x00AF, 0x00AF}, {0x02C6, 0x02C7}, {0x02C9, 0x02C9},
    {0x02CD, 0x02CD}, {0x02DC, 0x02DC}, {0x02F7, 0x02F7}, {0x0302, 0x0302}, {0x0332, 0x0332}, {0x203E, 0x203E},
    {0x20D0, 0x20D1}, {0x20D6, 0x20D7}, {0x20E1, 0x20E1}, {0x2190, 0x2190}, {0x2192, 0x2192}, {0x2194, 0x2194},
    {0x2198, 0x219E}, {0x21A0, 0x21A0}, {0x21A2, 0x21A4}, {0x21A6, 0x21A6}, {0x21A9, 0x21AE}, {0x21B4, 0x21B4},
    {0x21B9, 0x21B9}, {0x21BC, 0x21BD}, {0x21C0, 0x21C1}, {0x21C4, 0x21C4}, {0x21C6, 0x21C7}, {0x21C9, 0x21C9},
    {0x21CB, 0x21D0}, {0x21D2, 0x21D2}, {0x21D4, 0x21D4}, {0x21DA, 0x21DD}, {0x21E0, 0x21E0}, {0x21E2, 0x21E2},
    {0x21E4, 0x21E6}, {0x21E8, 0x21E8}, {0x21F0, 0x21F0}, {0x21F4, 0x21F4}, {0x21F6, 0x21FF}, {0x2322, 0x2323},
    {0x23B4, 0x23B5}, {0x23DC, 0x23E1}, {0x2500, 0x2500}, {0x2794, 0x2794}, {0x2799, 0x2799}, {0x279B, 0x27A1},
    {0x27A5, 0x27A6}, {0x27A8, 0x27AF}, {0x27B1, 0x27B1}, {0x27B3, 0x27B3}, {0x27B5, 0x27B5}, {0x27B8, 0x27B8},
    {0x27BA, 0x27BE}, {0x27F4, 0x27FF}, {0x2900, 0x2907}, {0x290C, 0x2911}, {0x2914, 0x2920}, {0x2942, 0x2948},
    {0x294A, 0x294B}, {0x294E, 0x294E}, {0x2950, 0x2950}, {0x2952, 0x2953}, {0x2956, 0x2957}, {0x295A, 0x295B},
    {0x295E, 0x295F}, {0x2962, 0x2962}, {0x2964, 0x2964}, {0x2966, 0x296D}, {0x2970, 0x2975}, {0x297C, 0x297D},
    {0x2B04, 0x2B05}, {0x2B0C, 0x2B0C}, {0x2B30, 0x2B3E}, {0x2B40, 0x2B4C}, {0x2B60, 0x2B60}, {0x2B62, 0x2B62},
    {0x2B64, 0x2B64}, {0x2B6A, 0x2B6A}, {0x2B6C, 0x2B6C}, {0x2B70, 0x2B70}, {0x2B72, 0x2B72}, {0x2B7A, 0x2B7A},
    {0x2B7C, 0x2B7C}, {0x2B80, 0x2B80}, {0x2B82, 0x2B82}, {0x2B84, 0x2B84}, {0x2B86, 0x2B86}, {0x2B95, 0x2B95},
    {0xFE35, 0xFE38},
};

std::size_t utf16_len(std::string_view text) {
  std::size_t units = 0, pos = 0;
  while (pos < text.size()) {
    std::size_t len = 0;
    units += unicode::decode(text, pos, len) > 0xFFFF ? 2 : 1;
    pos += len;
  }
  return units;
}

// The characters of a short text (up to two).
std::size_t chars_of(std::string_view text, char32_t out[2]) {
  std::size_t pos = 0, n = 0;
  while (pos < text.size() && n < 3) {
    std::size_t len = 0;
    char32_t c = unicode::decode(text, pos, len);
    if (n < 2) out[n] = c;
    ++n;
    pos += len;
  }
  return n;
}

int lookup(char32_t c, OperatorForm form) {
  if (form == OperatorForm::Prefix && (c == 0x2145 || c == 0x2146 || c == 0x2202 || (c >= 0x221A && c <= 0x221C)))
    return 13;
  if (form == OperatorForm::Infix) {
    if (c == ',' || c == ':' || c == ';') return 14;
    if (c == '|' || c == 0x223C) return 1;
  }
  if (!(c <= 0x3FF || (c >= 0x2000 && c <= 0x2BFF))) return 0;
  const int f = static_cast<int>(form);
  const std::uint16_t key = key_of(f, c);
  const Range* begin = std::begin(kRanges);
  const Range* end = std::end(kRanges);
  const Range* it = std::upper_bound(begin, end, key, [](std::uint16_t k, const Range& r) { return k < r.key; });
  if (it == begin) return 0;
  --it;
  if (key > it->key + (it->packed & 0x0F)) return 0;
  return kCategoryRecord[it->packed >> 4];
}

}  // namespace

std::optional<char32_t> mathml_two_char_operator(std::string_view text) {
  for (std::size_t i = 0; i < std::size(kTwoChar); ++i)
    if (kTwoChar[i] == text) return static_cast<char32_t>(0x0320 + i);
  return std::nullopt;
}

int mathml_operator_category(std::string_view op, OperatorForm form) {
  if (form == OperatorForm::Unspecified) return 0;
  const std::size_t units = utf16_len(op);
  char32_t cs[2] = {0, 0};
  const std::size_t n = chars_of(op, cs);
  char32_t c = 0;
  if (units == 2) {
    if (n == 1) return form == OperatorForm::Postfix && (cs[0] == 0x1EEF0 || cs[0] == 0x1EEF1) ? 10 : 0;
    if (n == 2 && (cs[1] == 0x0338 || cs[1] == 0x20D2)) {
      c = cs[0];
    } else if (auto mapped = mathml_two_char_operator(op)) {
      c = *mapped;
    } else {
      return 0;
    }
  } else if (units == 1) {
    c = cs[0];
    if (c >= 0x0320 && c <= 0x03FF) return 0;
  } else {
    return 0;
  }
  return lookup(c, form);
}

const OperatorProperties& mathml_operator_record(int record) { return kRecords[record]; }

OperatorProperties mathml_operator_properties(std::string_view op, OperatorForm form, bool explicit_form) {
  int category = mathml_operator_category(op, form);
  if (category == 0 && !explicit_form) {
    for (OperatorForm f : {OperatorForm::Infix, OperatorForm::Postfix, OperatorForm::Prefix}) {
      category = mathml_operator_category(op, f);
      if (category != 0) break;
    }
  }
  return kRecords[category];
}

bool mathml_is_fence(std::string_view op) {
  char32_t c = 0;
  if (auto mapped = mathml_two_char_operator(op)) {
    c = *mapped;
  } else {
    char32_t cs[2];
    if (chars_of(op, cs) != 1) return false;
    c = cs[0];
  }
  for (const auto& [start, count] : kFences)
    if (c >= start && c < start + static_cast<char32_t>(count)) return true;
  return false;
}

bool mathml_is_separator(std::string_view op) { return op == "," || op == ";" || op == "\u2063"; }

bool mathml_is_inline_stretchy(char32_t c) {
  if (c > 0xFFFF) return c == 0x1EEF0 || c == 0x1EEF1;
  auto it = std::upper_bound(std::begin(kInlineStretchy), std::end(kInlineStretchy), c,
                             [](char32_t v, const auto& r) { return v < r.first; });
  if (it == std::begin(kInlineStretchy)) return false;
  --it;
  return c <= it->second;
}

bool mathml_has_italic_mapping(std::string_view text) {
  char32_t cs[2];
  if (chars_of(text, cs) != 1) return false;
  const char32_t c = cs[0];
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == 0x0131 || c == 0x0237 ||
         (c >= 0x0391 && c <= 0x03A1) || (c >= 0x03A3 && c <= 0x03A9) || (c >= 0x03B1 && c <= 0x03C9) ||
         c == 0x03D1 || c == 0x03D5 || c == 0x03D6 || c == 0x03F0 || c == 0x03F1 || c == 0x03F4 || c == 0x03F5 ||
         c == 0x2202 || c == 0x2207;
}

}  // namespace morvel
