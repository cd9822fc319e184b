#pragma once
// Invoice number patterns such as RE-{JJJJ}-{NNNN}: literal text, the year
// and exactly one running counter.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelora::domain {

struct PatternLiteral {
  std::string text;
  bool operator==(const PatternLiteral&) const = default;
};
struct PatternYear4 {
  bool operator==(const PatternYear4&) const = default;
};
struct PatternYear2 {
  bool operator==(const PatternYear2&) const = default;
};
struct PatternCounter {
  std::size_t width = 1;
  bool operator==(const PatternCounter&) const = default;
};
using PatternPart = std::variant<PatternLiteral, PatternYear4, PatternYear2, PatternCounter>;

struct PatternError {
  enum class Kind { NoSingleCounter, UnknownPlaceholder, CounterTooWide };
  Kind kind;
  std::string placeholder;  // for UnknownPlaceholder and CounterTooWide
  std::string message() const;
  bool operator==(const PatternError&) const = default;
};

// Widest counter that can be rendered.
inline constexpr std::size_t kMaxCounterWidth = 65535;

struct NumberPattern {
  std::vector<PatternPart> parts;

  static std::expected<NumberPattern, PatternError> parse(std::string_view pattern);
  std::string render(std::int32_t year, std::uint64_t counter) const;
  bool uses_year() const;
};

}  // namespace pelora::domain
