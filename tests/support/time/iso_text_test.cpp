#include "support/time/iso_text.hpp"

#include <gtest/gtest.h>

#include "support/time/clock.hpp"

namespace pelora::time {
namespace {

constexpr std::string_view kYear = "the 'year' component could not be parsed";
constexpr std::string_view kMonth = "the 'month' component could not be parsed";
constexpr std::string_view kDay = "the 'day' component could not be parsed";
constexpr std::string_view kLiteral = "a character literal was not valid";
constexpr std::string_view kTrailing = "unexpected trailing characters; the end of input was expected";
constexpr std::string_view kDayRange = "day was not in range";

TEST(DateText, ReadsValidDates) {
  struct Case {
    std::string_view text;
    Date date;
    std::string_view written;
  };
  for (const Case& c : std::vector<Case>{{"2024-02-29", {2024, 2, 29}, "2024-02-29"},
                                         {"+2024-02-29", {2024, 2, 29}, "2024-02-29"},
                                         {"0001-01-01", {1, 1, 1}, "0001-01-01"},
                                         {"-0044-03-15", {-44, 3, 15}, "-0044-03-15"},
                                         {"9999-12-31", {9999, 12, 31}, "9999-12-31"}}) {
    const auto d = parse_date(c.text);
    ASSERT_TRUE(d) << c.text << ": " << d.error().message;
    EXPECT_EQ(*d, c.date);
    EXPECT_EQ(format_date(*d), c.written);
  }
}

TEST(DateText, RefusesWithTheFirstFailingStep) {
  struct Case {
    std::string_view text;
    std::string_view message;
  };
  for (const Case& c :
       std::vector<Case>{{"2023-02-29", kDayRange},  {"2024-04-31", kDayRange},  {"2024-13-01", kMonth},
                         {"2024-00-10", kMonth},     {"2024-1-10", kMonth},      {"2024-2-9", kMonth},
                         {"2024-01-1", kDay},        {"2024-01-32", kDay},       {"2024-01-00", kDay},
                         {"2024_01_10", kLiteral},   {"2024", kLiteral},         {"2024-01", kLiteral},
                         {"2024-01-10 ", kTrailing}, {"2024-02-30x", kTrailing}, {"2024-02-09T10:00", kTrailing},
                         {"202-01-10", kYear},       {"24-02-09", kYear},        {"", kYear},
                         {"+-2024-01-01", kYear},    {"2024/02/09", kLiteral}}) {
    const auto d = parse_date(c.text);
    ASSERT_FALSE(d) << c.text;
    EXPECT_EQ(d.error().message, c.message) << c.text;
  }
}

TEST(DateText, OrdinalForm) {
  EXPECT_EQ(date_from_ordinal(2024, 60), Date(2024, 2, 29));
  EXPECT_EQ(date_from_ordinal(2024, 366), Date(2024, 12, 31));
  EXPECT_EQ(date_from_ordinal(2025, 121), Date(2025, 5, 1));
  EXPECT_EQ(date_from_ordinal(-9999, 1), Date(-9999, 1, 1));
  EXPECT_EQ(date_from_ordinal(2023, 366).error().message, "invalid ordinal, expected an in-range value");
  EXPECT_EQ(date_from_ordinal(2024, 0).error().message, "invalid ordinal, expected an in-range value");
  EXPECT_EQ(date_from_ordinal(10000, 1).error().message, "invalid year, expected an in-range value");
  EXPECT_EQ(date_from_ordinal(-10000, 400).error().message, "invalid year, expected an in-range value");
}

TEST(DateText, WritingOutsideFourDigitYearsFails) {
  const Date beyond = OffsetDateTime{{Date::max(), {23, 0}}, {}}.to_offset(UtcOffset::hm(2)).date();
  EXPECT_EQ(format_date(beyond).error().message, "failed formatting `Date`");
  EXPECT_EQ(to_string(beyond), "+10000-01-01");
  EXPECT_EQ(to_string(Date(2026, 3, 7)), "2026-03-07");
}

TEST(MonthText, ReadsAndWrites) {
  EXPECT_EQ(parse_year_month("2026-03"), YearMonth(2026, 3));
  EXPECT_EQ(format_year_month(YearMonth(2026, 3)), "2026-03");
  EXPECT_EQ(format_year_month(YearMonth(99, 12)), "0099-12");
  struct Case {
    std::string_view text;
    std::string_view message;
  };
  for (const Case& c : std::vector<Case>{{"2026-13", kMonth},
                                         {"2026-3", kMonth},
                                         {"2026/03", kLiteral},
                                         {"2026-03-01", kTrailing},
                                         {"+2026-03", kYear},
                                         {"", kYear}}) {
    const auto m = parse_year_month(c.text);
    ASSERT_FALSE(m) << c.text;
    EXPECT_EQ(m.error().message, c.message) << c.text;
  }
}

TEST(ClockTimeText, ExactlyFiveCharacters) {
  EXPECT_EQ(parse_clock_time("09:30"), TimeOfDay(9, 30));
  EXPECT_EQ(parse_clock_time("00:00"), TimeOfDay(0, 0));
  EXPECT_EQ(parse_clock_time("23:59"), TimeOfDay(23, 59));
  for (std::string_view bad : {"9:30", "24:00", "12:60", "12:00:00", " 9:30", "09:30 ", "09.30", "12 Uhr", ""})
    EXPECT_FALSE(parse_clock_time(bad)) << bad;
}

TEST(Rfc3339, ReadsAndWritesTheCanonicalText) {
  struct Case {
    std::string_view text;
    std::string_view canonical;  // written back with its own offset
    std::string_view utc;        // written at offset zero
  };
  for (const Case& c : std::vector<Case>{
           {"2024-05-01T08:30:00+02:00", "2024-05-01T08:30:00+02:00", "2024-05-01T06:30:00Z"},
           {"2024-05-01T06:30:00.500Z", "2024-05-01T06:30:00.5Z", "2024-05-01T06:30:00.5Z"},
           {"2024-05-01T06:30:00+00:00", "2024-05-01T06:30:00Z", "2024-05-01T06:30:00Z"},
           {"2024-05-01T06:30:00-00:00", "2024-05-01T06:30:00Z", "2024-05-01T06:30:00Z"},
           {"2024-05-01t06:30:00z", "2024-05-01T06:30:00Z", "2024-05-01T06:30:00Z"},
           {"2024-05-01T06:30:00.000Z", "2024-05-01T06:30:00Z", "2024-05-01T06:30:00Z"},
           {"2024-05-17T18:00:00.12+02:00", "2024-05-17T18:00:00.12+02:00", "2024-05-17T16:00:00.12Z"},
           {"2024-05-17T18:00:00.123456789-09:30", "2024-05-17T18:00:00.123456789-09:30",
            "2024-05-18T03:30:00.123456789Z"},
           {"2024-05-17T18:00:00.1234567891234Z", "2024-05-17T18:00:00.123456789Z", "2024-05-17T18:00:00.123456789Z"},
           {"2025-01-01T00:30:00+01:00", "2025-01-01T00:30:00+01:00", "2024-12-31T23:30:00Z"},
           {"0000-01-01T00:00:00Z", "0000-01-01T00:00:00Z", "0000-01-01T00:00:00Z"},
           {"2024-02-29T23:59:59+23:59", "2024-02-29T23:59:59+23:59", "2024-02-29T00:00:59Z"},
       }) {
    const auto t = parse_rfc3339(c.text);
    ASSERT_TRUE(t) << c.text << ": " << t.error().message;
    EXPECT_EQ(format_rfc3339(*t), c.canonical) << c.text;
    EXPECT_EQ(format_rfc3339_utc(*t), c.utc) << c.text;
  }
}

TEST(Rfc3339, KeepsTheOffsetItWasReadWith) {
  const auto t = parse_rfc3339("2024-05-01T08:30:00+02:00");
  ASSERT_TRUE(t);
  EXPECT_TRUE(identical(*t, OffsetDateTime{{{2024, 5, 1}, {8, 30}}, UtcOffset::hm(2)}));
}

TEST(Rfc3339, RefusesMalformedText) {
  struct Case {
    std::string_view text;
    std::string_view message;
  };
  for (const Case& c : std::vector<Case>{
           {"2024-05-01T08:30:00", "the 'offset hour' component could not be parsed"},
           {"2024-05-01 08:30:00Z", kLiteral},
           {"2024-05-01", kLiteral},
           {"2024-05-01T8:30:00Z", "the 'hour' component could not be parsed"},
           {"2024-05-01T24:00:00Z", "the 'hour' component could not be parsed"},
           {"2024-05-01T08:60:00Z", "the 'minute' component could not be parsed"},
           {"2024-05-01T08:30:60Z", "the 'second' component could not be parsed"},
           {"2024-05-01T08:30Z", kLiteral},
           {"2024-05-01T08:30:00.Z", "the 'subsecond' component could not be parsed"},
           {"2024-05-01T08:30:00+2:00", "the 'offset hour' component could not be parsed"},
           {"2024-05-01T08:30:00+24:00", "the 'offset hour' component could not be parsed"},
           {"2024-05-01T08:30:00+02:60", "the 'offset minute' component could not be parsed"},
           {"2024-05-01T08:30:00+0200", kLiteral},
           {"2024-05-01T08:30:00Z ", kTrailing},
           {"2024-02-30T08:30:00Z", kDayRange},
           {"+2024-05-01T08:30:00Z", kYear},
           {"24-05-01T08:30:00Z", kYear},
           {"", kYear},
       }) {
    const auto t = parse_rfc3339(c.text);
    ASSERT_FALSE(t) << c.text;
    EXPECT_EQ(t.error().message, c.message) << c.text;
  }
}

TEST(Rfc3339, WritingFailsNamingTheComponent) {
  const auto with = [](Date d, UtcOffset o) { return OffsetDateTime{{d, {12, 0}}, o}; };
  struct Case {
    OffsetDateTime value;
    std::string_view component;
  };
  for (const Case& c : std::vector<Case>{
           {with({-1, 12, 31}, {}), "year"},
           {with({9999, 12, 31}, {}).to_offset(UtcOffset::hm(14)), "year"},
           {with({2024, 1, 1}, UtcOffset::hm(24)), "offset_hour"},
           {with({2024, 1, 1}, UtcOffset::hm(-25, 59)), "offset_hour"},
           {with({2024, 1, 1}, *UtcOffset::from_seconds(53 * 60 + 28)), "offset_second"},
       }) {
    const auto text = format_rfc3339(c.value);
    ASSERT_FALSE(text) << c.component;
    EXPECT_EQ(text.error().message,
              "The " + std::string(c.component) + " component cannot be formatted into the requested format.");
  }
  // Writing at offset zero converts first: a legal offset with seconds is no obstacle then.
  EXPECT_EQ(format_rfc3339_utc(with({2024, 1, 1}, *UtcOffset::from_seconds(3208))), "2024-01-01T11:06:32Z");
}

TEST(Rfc3339, NowIsUtcWithTheFractionOnlyWhenNotZero) {
  ManualClock clock(Instant::from_unix(Date(2026, 3, 1).days() * 86400 + 9 * 3600 + 5 * 60 + 7));
  EXPECT_EQ(now_rfc3339(clock), "2026-03-01T09:05:07Z");
  clock.advance(std::chrono::milliseconds(250));
  EXPECT_EQ(now_rfc3339(clock), "2026-03-01T09:05:07.25Z");
  clock.advance(std::chrono::nanoseconds(1));
  EXPECT_EQ(now_rfc3339(clock), "2026-03-01T09:05:07.250000001Z");
  EXPECT_EQ(berlin_today(clock), Date(2026, 3, 1));
  clock.set_now(parse_rfc3339("2026-03-01T23:00:00Z")->instant());
  EXPECT_EQ(berlin_today(clock), Date(2026, 3, 2));
  clock.set_now(OffsetDateTime{{{10000, 1, 1}, {}}, {}}.instant());
  EXPECT_EQ(now_rfc3339(clock).error().message, "The year component cannot be formatted into the requested format.");
}

}  // namespace
}  // namespace pelora::time
