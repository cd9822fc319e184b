#include "domain/invoice/number_pattern.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

TEST(NumberPattern, Renders) {
  struct Case {
    const char* pattern;
    std::int32_t year;
    std::uint64_t counter;
    const char* want;
    bool uses_year;
  } cases[] = {
      {"RE-{JJJJ}-{NNNN}", 2025, 7, "RE-2025-0007", true},
      {"{JJ}/{NNN}", 2025, 42, "25/042", true},
      {"{JJ}{NNNN}", 2007, 1, "070001", true},
      {"{N}", 2025, 12345, "12345", false},
      {"{JJJJ}{NN}", 2024, 3, "202403", true},
      {"{JJJJ}-{NN}", 999, 3, "0999-03", true},
      {"R-{NNNN}", 2025, 123456, "R-123456", false},
      {"RE}{NNNN}", 2025, 1, "RE}0001", false},
      {"{NN}", 2025, 0, "00", false},
  };
  for (const auto& c : cases) {
    auto p = NumberPattern::parse(c.pattern);
    ASSERT_TRUE(p) << c.pattern;
    EXPECT_EQ(p->render(c.year, c.counter), c.want) << c.pattern;
    EXPECT_EQ(p->uses_year(), c.uses_year) << c.pattern;
  }
}

TEST(NumberPattern, Errors) {
  const std::string counter = "Das Muster braucht genau einen Zähler wie {NNNN}.";
  struct Case {
    const char* pattern;
    std::string want;
  } cases[] = {
      {"", counter},
      {"RE-{JJJJ}", counter},
      {"{NNNN}-{NN}", counter},
      {"RE-{X}-{NNNN}", "Unbekannter Platzhalter: {X}"},
      {"{nnnn}", "Unbekannter Platzhalter: {nnnn}"},
      {"{}", "Unbekannter Platzhalter: {}"},
      {"RE-{NNNN", "Unbekannter Platzhalter: {NNNN"},
      {"{X}", "Unbekannter Platzhalter: {X}"},
      {"{JJJ}{NNNN}", "Unbekannter Platzhalter: {JJJ}"},
      {"{N{N}", "Unbekannter Platzhalter: {N{N}"},
      {"{ NN}", "Unbekannter Platzhalter: { NN}"},
  };
  for (const auto& c : cases) {
    auto p = NumberPattern::parse(c.pattern);
    ASSERT_FALSE(p) << c.pattern;
    EXPECT_EQ(p.error().message(), c.want) << c.pattern;
  }
  auto wide = NumberPattern::parse("{" + std::string(kMaxCounterWidth + 1, 'N') + "}");
  ASSERT_FALSE(wide);
  EXPECT_EQ(wide.error().kind, PatternError::Kind::CounterTooWide);
  EXPECT_TRUE(NumberPattern::parse("{" + std::string(kMaxCounterWidth, 'N') + "}"));
}

}  // namespace
}  // namespace pelora::domain
