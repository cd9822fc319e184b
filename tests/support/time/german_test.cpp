#include "support/time/german.hpp"

#include <gtest/gtest.h>

#include "support/time/berlin.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::time {
namespace {

DateTime berlin(std::string_view rfc3339) {
  return to_berlin(*parse_rfc3339(rfc3339)).local;
}

TEST(German, DateAndTimeForms) {
  const DateTime t{{2025, 3, 5}, {14, 5, 59, 999'999'999}};
  EXPECT_EQ(german_date(t.date), "05.03.2025");
  EXPECT_EQ(german_day_month(t.date), "05.03.");
  EXPECT_EQ(german_time(t.time), "14:05");
  EXPECT_EQ(german_date_time(t), "05.03.2025 14:05");
  EXPECT_EQ(german_date_comma_time(t), "05.03.2025, 14:05");
  EXPECT_EQ(german_weekday_day_month_time(t), "Mi 05.03., 14:05");
  EXPECT_EQ(german_date(Date(33, 1, 2)), "02.01.0033");
  EXPECT_EQ(german_time(TimeOfDay(0, 0)), "00:00");
}

TEST(German, WeekdayDateTimeOfInstantsInBerlin) {
  struct Case {
    std::string_view instant;
    std::string_view text;
  };
  for (const Case& c : std::vector<Case>{
           {"2026-03-05T13:30:00Z", "Do 05.03.2026, 14:30"},       // winter: one hour ahead
           {"2026-07-01T10:05:59Z", "Mi 01.07.2026, 12:05"},       // summer; seconds dropped
           {"2026-07-01T12:05:59+02:00", "Mi 01.07.2026, 12:05"},  // same instant, other offset
           {"2026-03-05T23:30:00Z", "Fr 06.03.2026, 00:30"},       // the Berlin date is the next day
           {"2025-03-03T21:00:00Z", "Mo 03.03.2025, 22:00"},
       }) {
    EXPECT_EQ(german_weekday_date_time(berlin(c.instant)), c.text) << c.instant;
  }
  EXPECT_EQ(german_weekday_day_month_time(berlin("2025-03-03T21:00:00Z")), "Mo 03.03., 22:00");
  EXPECT_EQ(german_date_comma_time(berlin("2024-10-27T00:30:00Z")), "27.10.2024, 02:30");
  EXPECT_EQ(german_date_comma_time(berlin("2024-10-27T01:30:00Z")), "27.10.2024, 02:30");
}

TEST(German, DateRanges) {
  struct Case {
    Date from, to;
    std::string_view text;
  };
  for (const Case& c : std::vector<Case>{
           {{2025, 3, 5}, {2025, 3, 5}, "05.03."},
           {{2025, 3, 5}, {2025, 3, 7}, "05.\u201307.03."},
           {{2025, 2, 28}, {2025, 3, 3}, "28.02.\u201303.03."},
           {{2024, 12, 30}, {2025, 1, 2}, "30.12.2024\u201302.01.2025"},
       }) {
    EXPECT_EQ(german_date_range(c.from, c.to), c.text);
  }
}

}  // namespace
}  // namespace pelora::time
