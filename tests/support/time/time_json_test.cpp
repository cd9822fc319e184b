#include "support/time/time_json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/json/json.hpp"

namespace pelora::json {
namespace {

struct DateCase {
  std::string text;
  std::string result;  // the date written back, or the error without its position
};

// Each case runs through the text reader and the reader of a parsed tree,
// which must agree.
template <class T>
void expect_reads(const std::vector<DateCase>& cases) {
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto text = from_text<T>(c.text);
    auto tree_value = parse(c.text);
    ASSERT_TRUE(tree_value.has_value());
    auto tree = from_value<T>(*tree_value);
    if (text) {
      EXPECT_EQ(to_text(*text), c.result);
      ASSERT_TRUE(tree.has_value()) << tree.error().to_string();
      EXPECT_EQ(to_text(*tree), c.result);
    } else {
      EXPECT_EQ(text.error().message, c.result);
      ASSERT_FALSE(tree.has_value());
      EXPECT_EQ(tree.error().message, c.result);
    }
  }
}

TEST(TimeJsonTest, DatesReadAsTextOrAsYearAndDayOfYear) {
  expect_reads<time::Date>({
      {R"("2024-02-29")", R"("2024-02-29")"},
      {"[2024, 60]", R"("2024-02-29")"},
      {"[2024, 366]", R"("2024-12-31")"},
      {"[-44, 1]", R"("-0044-01-01")"},
      {"[]", "expected year"},
      {"[2024]", "expected day of year"},
      {"[2023, 366]", "invalid value: day of year `366`, expected an in-range value"},
      {"[2024, 0]", "invalid value: day of year `0`, expected an in-range value"},
      {"[10000, 1]", "invalid value: year `10000`, expected an in-range value"},
      {"[2024, 1, 1]", "trailing characters"},
      {"[2024, 1.5]", "invalid type: floating point `1.5`, expected i64"},
      {"20240229", "invalid type: integer `20240229`, expected a `Date`"},
  });
}

TEST(TimeJsonTest, DateTimesAreTextsOnly) {
  expect_reads<time::OffsetDateTime>({
      {R"("2024-05-01T08:30:00+02:00")", R"("2024-05-01T08:30:00+02:00")"},
      {"1714545000", "invalid type: integer `1714545000`, expected an RFC3339-formatted `OffsetDateTime`"},
      {"null", "invalid type: null, expected an RFC3339-formatted `OffsetDateTime`"},
  });
}

}  // namespace
}  // namespace pelora::json
