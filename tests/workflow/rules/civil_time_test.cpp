#include "workflow/rules/civil_time.hpp"

#include <gtest/gtest.h>

#include "domain/cases/field_value.hpp"
#include "support/time/berlin.hpp"
#include "tests/workflow/time_text.hpp"

namespace pelora::workflow::rules {
namespace {

using test::at;

TEST(CivilTime, WallClockTimesBecomeInstants) {
  struct Case {
    time::Date date;
    int hour, minute;
    std::optional<std::string> expect;
  };
  const Case cases[] = {
      {{2024, 3, 31}, 2, 30, "2024-03-31T01:30:00Z"},   // in the spring gap
      {{2024, 10, 27}, 2, 30, "2024-10-27T00:30:00Z"},  // the first of the two in the fold
      {{2024, 10, 27}, 3, 0, "2024-10-27T02:00:00Z"},
      {{2024, 1, 15}, 18, 0, "2024-01-15T17:00:00Z"},
      {{2024, 1, 15}, 24, 0, std::nullopt},
      {{2024, 1, 15}, 12, 60, std::nullopt},
  };
  for (const Case& c : cases) {
    auto got = berlin_datetime(c.date, c.hour, c.minute);
    if (!c.expect) {
      EXPECT_FALSE(got.has_value());
      continue;
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(rfc3339(*got), *c.expect);
  }
}

TEST(CivilTime, ValuesStandForInstants) {
  using domain::FieldValue;
  EXPECT_EQ(rfc3339(*value_instant(FieldValue::date({2024, 3, 31}))), "2024-03-31T00:00:00+01:00");
  EXPECT_EQ(rfc3339(*value_instant(FieldValue::date({2024, 4, 1}))), "2024-04-01T00:00:00+02:00");
  // A date-time keeps the offset it was stored with.
  EXPECT_EQ(rfc3339(*value_instant(FieldValue::date_time(at("2024-04-01T08:00:00Z")))), "2024-04-01T08:00:00Z");
  EXPECT_FALSE(value_instant(FieldValue::text("2024-04-01")).has_value());
  EXPECT_FALSE(value_instant(std::nullopt).has_value());
}

TEST(CivilTime, InstantsCompareAcrossOffsetsAndTextsCarryBerlinsOffset) {
  const time::OffsetDateTime summer[] = {at("2024-05-17T18:00:00+02:00")};
  const time::OffsetDateTime winter[] = {at("2024-05-17T18:00:00+01:00")};
  EXPECT_TRUE(instant_in(at("2024-05-17T16:00:00Z"), summer));
  EXPECT_FALSE(instant_in(at("2024-05-17T16:00:00Z"), winter));
  EXPECT_FALSE(instant_in(at("2024-05-17T16:00:00Z"), {}));

  EXPECT_EQ(rfc3339(time::to_berlin(at("2024-07-01T10:00:00Z"))), "2024-07-01T12:00:00+02:00");
  EXPECT_EQ(rfc3339(time::to_berlin(at("2024-12-31T23:30:00Z"))), "2025-01-01T00:30:00+01:00");
  EXPECT_EQ(rfc3339(at("2024-05-17T18:00:00.12+02:00")), "2024-05-17T18:00:00.12+02:00");
}

}  // namespace
}  // namespace pelora::workflow::rules
