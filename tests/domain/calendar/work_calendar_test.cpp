#include "domain/calendar/work_calendar.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

FreeDay free_day(const char* text, const char* name, bool half = false) {
  return FreeDay{*DaySpec::parse(text), name, half};
}

TEST(DaySpec, ParseAndWrite) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {{"12-24", true},      {"02-29", true},       {"2024-02-29", true}, {"02-30", false},
               {"13-01", false},     {"00-10", false},      {"2025-02-29", false}, {"2-29", false},
               {"12/24", false},     {"2025-5-02", false},  {"", false},           {"１2-24", false}};
  for (const auto& c : cases) {
    auto s = DaySpec::parse(c.text);
    EXPECT_EQ(s.has_value(), c.valid) << c.text;
    if (s) {
      EXPECT_EQ(s->to_text(), c.text);
    }
  }
  EXPECT_EQ(DaySpec::parse("02-29")->in_year(2024), make_date(2024, 2, 29));
  EXPECT_EQ(DaySpec::parse("02-29")->in_year(2025), std::nullopt);
  EXPECT_EQ(DaySpec::parse("2025-05-02")->in_year(2025), make_date(2025, 5, 2));
  EXPECT_EQ(DaySpec::parse("2025-05-02")->in_year(2024), std::nullopt);
  EXPECT_EQ(invalid_day_message("02-30"), "Das Datum „02-30“ ist ungültig.");
}

TEST(WorkWeeks, SetsAndNormalising) {
  EXPECT_EQ(weekday_set_from_numbers({1, 2, 3, 4, 4}), WeekdaySet{0x0F});
  EXPECT_EQ(weekday_set_from_numbers({}), std::nullopt);
  EXPECT_EQ(weekday_set_from_numbers({0}), std::nullopt);
  EXPECT_EQ(weekday_set_from_numbers({8}), std::nullopt);
  EXPECT_EQ(weekday_set_to_numbers(0x41), (std::vector<std::uint32_t>{1, 7}));

  auto weeks = WorkWeeks::normalise({{make_date(2024, 6, 1), 0x01},
                                     {make_date(2024, 1, 1), 0x0F},
                                     {make_date(2024, 6, 1), kMondayToFriday}});
  ASSERT_EQ(weeks.size(), 2u);
  EXPECT_EQ(weeks[1].days, kMondayToFriday);
  WorkCalendar cal;
  auto kinds = cal.day_kinds(make_date(2024, 3, 1), make_date(2024, 3, 1), weeks);
  EXPECT_EQ(kinds[0].kind, DayKind::Off);
  EXPECT_EQ(cal.day_kinds(make_date(2024, 6, 7), make_date(2024, 6, 7), weeks)[0].kind, DayKind::Full);
  EXPECT_EQ(WorkWeeks::days_at(weeks, make_date(2023, 12, 31)), kMondayToFriday);
}

TEST(WorkCalendar, DaysOffAndKinds) {
  WorkCalendar cal{{free_day("12-24", "Heiligabend", true), free_day("12-25", "Firmenfeier"),
                    free_day("02-29", "Schalttag"), free_day("2025-05-02", "Brückentag"),
                    free_day("12-31", "Silvester", true), free_day("12-31", "Doppelt")},
                   HolidayRegion{0}};
  auto off = cal.days_off(make_date(2024, 12, 23), make_date(2024, 12, 31));
  ASSERT_EQ(off.size(), 4u);
  EXPECT_EQ(off[0], (DayOff{make_date(2024, 12, 24), "Heiligabend", true}));
  EXPECT_EQ(off[1], (DayOff{make_date(2024, 12, 25), "1. Weihnachtstag", false}));
  EXPECT_EQ(off[3], (DayOff{make_date(2024, 12, 31), "Silvester", true}));

  EXPECT_EQ(cal.days_off(make_date(2024, 2, 1), make_date(2024, 3, 1)).size(), 1u);
  EXPECT_TRUE(cal.days_off(make_date(2025, 2, 1), make_date(2025, 3, 1)).empty());
  EXPECT_EQ(cal.days_off(make_date(2025, 5, 1), make_date(2025, 5, 2)).size(), 2u);
  EXPECT_EQ(cal.days_off(make_date(2024, 5, 2), make_date(2024, 5, 2)).size(), 0u);

  EXPECT_EQ(cal.half_days_between(make_date(2024, 12, 23), make_date(2024, 12, 27), {}), 5u);
  auto work = cal.workdays_between(make_date(2024, 12, 23), make_date(2024, 12, 27));
  EXPECT_EQ(work, (std::vector<Date>{make_date(2024, 12, 23), make_date(2024, 12, 24), make_date(2024, 12, 27)}));

  EXPECT_TRUE(cal.day_kinds(make_date(2025, 1, 10), make_date(2025, 1, 9), {}).empty());
  EXPECT_TRUE(cal.day_kinds(make_date(2200, 12, 1), make_date(2201, 1, 2), {}).empty());
  EXPECT_TRUE(cal.day_kinds(make_date(1999, 12, 31), make_date(2000, 1, 2), {}).empty());
}

TEST(WorkCalendar, DeadlineBefore) {
  WorkCalendar cal;
  struct Case {
    Date date;
    std::uint32_t n;
    const char* clock;
    std::optional<LocalTime> want;
  } cases[] = {
      {make_date(2024, 4, 8), 3, "12 Uhr", at(make_date(2024, 4, 3), 12, 0)},
      {make_date(2024, 4, 8), 0, "9.30", at(make_date(2024, 4, 8), 9, 30)},
      {make_date(2024, 4, 8), 0, "abc", at(make_date(2024, 4, 8), 0, 0)},
      {make_date(2024, 4, 8), 0, " 17:00 Uhr ", at(make_date(2024, 4, 8), 17, 0)},
      {make_date(2024, 4, 8), 0, "17", at(make_date(2024, 4, 8), 0, 0)},
      {make_date(2024, 4, 8), 0, "24:00", at(make_date(2024, 4, 8), 0, 0)},
      {make_date(2024, 4, 8), 0, "9:", at(make_date(2024, 4, 8), 9, 0)},
      {make_date(2024, 4, 8), 1, "12:00", at(make_date(2024, 4, 5), 12, 0)},
      // The hour that does not exist in spring moves forward.
      {make_date(2025, 3, 30), 0, "02:30", at(make_date(2025, 3, 30), 3, 30)},
      {make_date(2024, 4, 8), 1073741814, "12:00", std::nullopt},
      {make_date(2000, 1, 5), 5, "12:00", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(cal.deadline_before(c.date, c.n, c.clock), c.want) << c.clock;
}

TEST(WorkCalendar, LatestStart) {
  WorkCalendar cal;
  using std::chrono::minutes;
  WorkHours hours;
  // Monday 2025-03-10.
  struct Case {
    LocalTime moment;
    minutes lead;
    WorkHours hours;
    LocalTime want;
  } cases[] = {
      {at(make_date(2025, 3, 8), 12, 0), minutes{0}, hours, at(make_date(2025, 3, 7), 17, 0)},
      {at(make_date(2025, 3, 10), 9, 0), minutes{90}, hours, at(make_date(2025, 3, 7), 17, 0)},
      {at(make_date(2025, 3, 10), 18, 15), minutes{0}, hours, at(make_date(2025, 3, 10), 17, 0)},
      {at(make_date(2025, 3, 10), 12, 0), minutes{60}, hours, at(make_date(2025, 3, 10), 11, 0)},
      {at(make_date(2025, 3, 10), 18, 15), minutes{0}, {"9:00", "17:00"}, at(make_date(2025, 3, 10), 17, 0)},
      {at(make_date(2025, 3, 10), 18, 15), minutes{0}, {"17:00", "08:00"}, at(make_date(2025, 3, 10), 17, 0)},
      {at(make_date(2025, 3, 10), 18, 15), minutes{0}, {"09:00", "18:00"}, at(make_date(2025, 3, 10), 18, 0)},
      {at(make_date(1990, 3, 10), 18, 15), minutes{0}, hours, at(make_date(1990, 3, 10), 18, 15)},
  };
  for (const auto& c : cases) EXPECT_EQ(cal.latest_start(c.moment, c.lead, c.hours), c.want);
}

TEST(WorkCalendar, ClockAndMonths) {
  EXPECT_EQ(parse_clock("08:30"), (std::pair{8u, 30u}));
  EXPECT_EQ(parse_clock("+8:30"), (std::pair{8u, 30u}));
  EXPECT_EQ(parse_clock("8:30"), std::nullopt);
  EXPECT_EQ(parse_clock("24:00"), std::nullopt);
  EXPECT_EQ(month_label(make_date(2025, 3, 5)), "03/2025");
  EXPECT_EQ(last_day_of_month(make_date(2024, 2, 10)), make_date(2024, 2, 29));
  EXPECT_EQ(last_day_of_month(make_date(2025, 2, 10)), make_date(2025, 2, 28));
  EXPECT_EQ(last_day_of_month(make_date(2025, 4, 3)), make_date(2025, 4, 30));
}

TEST(Intervals, GapsAndCover) {
  Date d = make_date(2025, 3, 10);
  std::vector<Interval> list{{at(d, 8, 0), at(d, 10, 0)}, {at(d, 12, 0), at(d, 13, 0)}, {at(d, 9, 0), at(d, 11, 0)}};
  EXPECT_EQ(free_gaps(list), (std::vector<Interval>{{at(d, 11, 0), at(d, 12, 0)}}));
  EXPECT_TRUE(free_gaps({}).empty());
  list.push_back({std::nullopt, at(d, 20, 0)});
  EXPECT_EQ(free_gaps(list).size(), 1u);
  EXPECT_TRUE(covered_by_any(list, {at(d, 8, 30), at(d, 9, 30)}));
  EXPECT_FALSE(covered_by_any({{at(d, 8, 0), at(d, 10, 0)}}, {at(d, 9, 30), at(d, 10, 30)}));
}

}  // namespace
}  // namespace pelora::domain
