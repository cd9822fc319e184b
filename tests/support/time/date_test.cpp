#include "support/time/date.hpp"

#include <gtest/gtest.h>

#include "support/time/date_time.hpp"

namespace pelora::time {
namespace {

TEST(Date, FromYmdChecksTheCalendar) {
  struct Case {
    std::int64_t y, m, d;
    bool valid;
  };
  for (const Case& c : std::vector<Case>{{2024, 2, 29, true},
                                         {2023, 2, 29, false},
                                         {2000, 2, 29, true},
                                         {1900, 2, 29, false},
                                         {2024, 4, 31, false},
                                         {2024, 12, 31, true},
                                         {2024, 13, 1, false},
                                         {2024, 0, 1, false},
                                         {2024, 1, 0, false},
                                         {-9999, 1, 1, true},
                                         {9999, 12, 31, true},
                                         {10000, 1, 1, false},
                                         {-10000, 12, 31, false}}) {
    EXPECT_EQ(Date::from_ymd(c.y, c.m, c.d).has_value(), c.valid) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(Date, DayArithmeticCrossesMonthYearAndLeapBoundaries) {
  struct Case {
    Date from;
    std::int64_t days;
    Date to;
  };
  for (const Case& c : std::vector<Case>{
           {{2024, 1, 31}, 1, {2024, 2, 1}},
           {{2024, 2, 28}, 1, {2024, 2, 29}},
           {{2024, 2, 29}, 1, {2024, 3, 1}},
           {{2023, 2, 28}, 1, {2023, 3, 1}},
           {{2024, 12, 31}, 1, {2025, 1, 1}},
           {{2025, 1, 1}, -1, {2024, 12, 31}},
           {{2024, 3, 1}, -1, {2024, 2, 29}},
           {{2100, 2, 28}, 1, {2100, 3, 1}},
           {{2000, 2, 28}, 1, {2000, 2, 29}},
           {{2024, 1, 1}, 366, {2025, 1, 1}},
           {{1970, 1, 1}, -1, {1969, 12, 31}},
           {{2026, 3, 5}, -30, {2026, 2, 3}},
           {{0, 3, 1}, -1, {0, 2, 29}},
           {{-1, 12, 31}, 1, {0, 1, 1}},
       }) {
    EXPECT_EQ(c.from.add_days(c.days), c.to) << c.from.year() << "-" << c.from.month() << "-" << c.from.day();
    EXPECT_EQ(c.from.days_until(c.to), c.days);
  }
}

TEST(Date, DaysCountFromTheUnixEpoch) {
  EXPECT_EQ(Date(1970, 1, 1).days(), 0);
  EXPECT_EQ(Date(2000, 3, 1).days(), 11017);
  EXPECT_EQ(Date(1969, 12, 31).days(), -1);
  EXPECT_EQ(Date::from_days(Date(-9999, 1, 1).days()), Date(-9999, 1, 1));
  EXPECT_EQ(Date::from_days(Date(9999, 12, 31).days()), Date(9999, 12, 31));
  EXPECT_EQ(Date(2026, 3, 5).to_sys_days(), std::chrono::sys_days(std::chrono::year{2026} / 3 / 5));
  EXPECT_EQ(Date::from_sys_days(std::chrono::sys_days(std::chrono::year{1600} / 2 / 29)), Date(1600, 2, 29));
}

TEST(Date, ArithmeticSaturatesAtTheEndsOfTheRange) {
  EXPECT_EQ(Date::max().add_days(2), Date::max());
  EXPECT_EQ(Date::min().add_days(-2), Date::min());
  EXPECT_EQ(Date(2024, 1, 1).add_days(INT64_MAX / 2), Date::max());
  EXPECT_EQ(Date(2024, 1, 1).add_days(INT64_MIN / 2), Date::min());
  EXPECT_EQ(Date(9999, 11, 30).add_months(3), Date::max());
  EXPECT_EQ(Date(-9999, 2, 1).add_years(-1), Date::min());
  EXPECT_EQ(Date(2025, 1, 1).add_days(-2), Date(2024, 12, 30));
  // A civil time shifted across the last midnight keeps its true date.
  const OffsetDateTime last{{Date::max(), {23, 0}}, UtcOffset::utc()};
  EXPECT_EQ(last.to_offset(UtcOffset::hm(2)).date().year(), 10000);
  EXPECT_FALSE(last.to_offset(UtcOffset::hm(2)).date().in_text_range());
}

TEST(Date, WeekdayOrdinalAndMonday) {
  struct Case {
    Date date;
    Weekday weekday;
    int ordinal;
    Date monday;
  };
  for (const Case& c : std::vector<Case>{
           {{1970, 1, 1}, Weekday::thursday, 1, {1969, 12, 29}},
           {{2026, 3, 5}, Weekday::thursday, 64, {2026, 3, 2}},
           {{2025, 1, 5}, Weekday::sunday, 5, {2024, 12, 30}},
           {{2025, 1, 6}, Weekday::monday, 6, {2025, 1, 6}},
           {{2024, 12, 31}, Weekday::tuesday, 366, {2024, 12, 30}},
           {{2000, 1, 1}, Weekday::saturday, 1, {1999, 12, 27}},
           {{1969, 12, 31}, Weekday::wednesday, 365, {1969, 12, 29}},
           {{-1, 1, 1}, Weekday::friday, 1, {-2, 12, 28}},
       }) {
    EXPECT_EQ(c.date.weekday(), c.weekday) << c.date.year() << "-" << c.date.month() << "-" << c.date.day();
    EXPECT_EQ(c.date.ordinal(), c.ordinal);
    EXPECT_EQ(c.date.monday_on_or_before(), c.monday);
    EXPECT_EQ(Date::from_ordinal(c.date.year(), c.ordinal), c.date);
  }
  EXPECT_EQ(german_abbreviation(Weekday::monday), "Mo");
  EXPECT_EQ(german_abbreviation(Weekday::sunday), "So");
  EXPECT_EQ(iso_number(Weekday::sunday), 7);
}

TEST(Date, IsoWeekBelongsToTheYearOfItsThursday) {
  struct Case {
    Date date;
    Date::IsoWeek week;
  };
  for (const Case& c : std::vector<Case>{{{2024, 12, 30}, {2025, 1}},
                                         {{2025, 1, 1}, {2025, 1}},
                                         {{2021, 1, 3}, {2020, 53}},
                                         {{2021, 1, 4}, {2021, 1}},
                                         {{2026, 3, 5}, {2026, 10}},
                                         {{2027, 1, 1}, {2026, 53}},
                                         {{2023, 1, 1}, {2022, 52}}}) {
    EXPECT_EQ(c.date.iso_week(), c.week) << c.date.year() << "-" << c.date.month() << "-" << c.date.day();
  }
}

TEST(Date, FromOrdinalChecksTheYearLength) {
  EXPECT_EQ(Date::from_ordinal(2024, 60), Date(2024, 2, 29));
  EXPECT_EQ(Date::from_ordinal(2024, 366), Date(2024, 12, 31));
  EXPECT_FALSE(Date::from_ordinal(2023, 366));
  EXPECT_FALSE(Date::from_ordinal(2024, 0));
  EXPECT_FALSE(Date::from_ordinal(10000, 1));
}

TEST(Date, AddMonthsKeepsTheDayOrTakesTheMonthsLast) {
  struct Case {
    Date from;
    std::int64_t months;
    Date to;
  };
  for (const Case& c : std::vector<Case>{
           {{2024, 1, 31}, 1, {2024, 2, 29}},
           {{2023, 1, 31}, 1, {2023, 2, 28}},
           {{2024, 3, 31}, -1, {2024, 2, 29}},
           {{2024, 11, 15}, 2, {2025, 1, 15}},
           {{2024, 1, 15}, -1, {2023, 12, 15}},
           {{2024, 2, 29}, 12, {2025, 2, 28}},
           {{2024, 5, 10}, -29, {2021, 12, 10}},
       }) {
    EXPECT_EQ(c.from.add_months(c.months), c.to);
  }
  EXPECT_EQ(YearMonth(2024, 12).add_months(1), YearMonth(2025, 1));
  EXPECT_EQ(YearMonth(2024, 2).last_day(), Date(2024, 2, 29));
  EXPECT_TRUE(YearMonth(2024, 2).contains(Date(2024, 2, 10)));
  EXPECT_FALSE(YearMonth(2024, 2).contains(Date(2025, 2, 10)));
}

TEST(DateTime, InstantsAndOffsets) {
  const OffsetDateTime summer{{{2024, 5, 1}, {8, 30}}, UtcOffset::hm(2)};
  const OffsetDateTime utc{{{2024, 5, 1}, {6, 30}}, UtcOffset::utc()};
  EXPECT_EQ(summer, utc);  // same instant
  EXPECT_FALSE(identical(summer, utc));
  EXPECT_TRUE(identical(summer.to_utc(), utc));
  EXPECT_TRUE(identical(utc.to_offset(UtcOffset::hm(2)), summer));
  EXPECT_LT(utc, (OffsetDateTime{{{2024, 5, 1}, {8, 30}}, UtcOffset::hm(1)}));

  // Crossing midnight backwards into the previous year.
  const OffsetDateTime new_year{{{2025, 1, 1}, {0, 30, 0, 5}}, UtcOffset::hm(1)};
  EXPECT_TRUE(identical(new_year.to_utc(), OffsetDateTime{{{2024, 12, 31}, {23, 30, 0, 5}}, UtcOffset::utc()}));
  EXPECT_TRUE(identical(OffsetDateTime{{{2024, 1, 1}, {0, 0}}, UtcOffset::hm(-3, -30)}.to_utc(),
                        OffsetDateTime{{{2024, 1, 1}, {3, 30}}, UtcOffset::utc()}));
  EXPECT_EQ(UtcOffset::hm(-3, 30).seconds(), -(3 * 3600 + 30 * 60));
  EXPECT_EQ(UtcOffset::hm(0, -30).seconds(), -1800);
  EXPECT_FALSE(UtcOffset::from_seconds(UtcOffset::kMaxSeconds + 1));
  EXPECT_TRUE(UtcOffset::from_seconds(-UtcOffset::kMaxSeconds));
}

TEST(DateTime, InstantArithmetic) {
  const Instant a = Instant::from_unix(100, 900'000'000);
  const Instant b = a + std::chrono::milliseconds(200);
  EXPECT_EQ(b, Instant::from_unix(101, 100'000'000));
  EXPECT_EQ(b - std::chrono::milliseconds(1200), Instant::from_unix(99, 900'000'000));
  EXPECT_EQ(b - a, std::chrono::milliseconds(200));
  EXPECT_EQ(Instant::from_unix(-1, 500'000'000) + std::chrono::nanoseconds(-600'000'000),
            Instant::from_unix(-2, 900'000'000));

  // Whole seconds with the fraction dropped, toward zero.
  EXPECT_EQ(Instant::from_unix(60, 999'999'999).whole_seconds_since(Instant::from_unix(0)), 60);
  EXPECT_EQ(Instant::from_unix(61, 0).whole_seconds_since(Instant::from_unix(0, 1)), 60);
  EXPECT_EQ(Instant::from_unix(0, 1).whole_seconds_since(Instant::from_unix(61, 0)), -60);

  const Instant far = OffsetDateTime{{{9999, 1, 1}, {}}, {}}.instant();
  EXPECT_EQ(far - Instant::epoch(), std::chrono::nanoseconds::max());
  EXPECT_EQ(Instant::epoch() - far, std::chrono::nanoseconds::min());

  const auto sys = std::chrono::sys_days(std::chrono::year{1969} / 12 / 31) + std::chrono::nanoseconds(1);
  EXPECT_EQ(Instant::from_sys(std::chrono::time_point_cast<std::chrono::system_clock::duration>(sys)).unix_seconds(),
            -86400);

  const Instant t = Instant::from_unix(1'700'000'000, 123'456'789);
  EXPECT_EQ(Instant::from_sys(t.to_sys()), t);

  const DateTime dt{{2024, 12, 31}, {23, 59, 59, 999'999'999}};
  EXPECT_EQ(dt.add(std::chrono::nanoseconds(1)), (DateTime{{2025, 1, 1}, {}}));
  EXPECT_EQ(dt.add(std::chrono::hours(-24)), (DateTime{{2024, 12, 30}, {23, 59, 59, 999'999'999}}));
}

}  // namespace
}  // namespace pelora::time
