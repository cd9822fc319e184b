#include "domain/places/place_rules.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

TEST(ClockTexts, ReadAndWrite) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> minutes;
  } cases[] = {{"00:00", 0},           {"09:05", 545},          {"23:59", 1439},        {"9:00", std::nullopt},
               {"+9:00", std::nullopt}, {"24:00", std::nullopt}, {"12:60", std::nullopt}, {"12.30", std::nullopt},
               {" 12:30", std::nullopt}, {"12:30 ", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(clock_minutes(c.text), c.minutes) << c.text;
  EXPECT_EQ(clock_text(545), "09:05");
  EXPECT_EQ(clock_text(65), "01:05");
  EXPECT_EQ(clock_text(1500), "25:00");

  EXPECT_EQ(parse_window("09:00-17:00"), (std::pair<std::uint32_t, std::uint32_t>{540, 1020}));
  EXPECT_EQ(parse_window("17:00-09:00"), std::nullopt);
  EXPECT_EQ(parse_window("09:00-09:00"), std::nullopt);
  EXPECT_EQ(parse_window("09:00 - 17:00"), std::nullopt);
  EXPECT_EQ(parse_window("09:00"), std::nullopt);
}

TEST(CemeteryRules, DefaultsAndEffective) {
  CemeteryRules r;
  EXPECT_TRUE(r.is_default());
  EXPECT_EQ(r.capacity.noon, "12:00");
  EXPECT_EQ(BurialCapacity::default_noon(), "12:00");
  BurialCapacity zero;
  zero.urns = 0;
  EXPECT_FALSE(zero.is_default());

  r.group_of = "Nord";
  r.ways.push_back({"Halle A", 15});
  CemeteryRef ref{"Waldfriedhof", &r, "Nord"};
  EXPECT_FALSE(ref.effective());
  r.holidays = true;
  ASSERT_TRUE(ref.effective());
  EXPECT_EQ(ref.effective()->name, "Waldfriedhof");

  EXPECT_EQ(r.way_minutes("Halle A"), 15u);
  EXPECT_EQ(r.way_minutes("halle a"), std::nullopt);
  EXPECT_TRUE(CeremonyRules{}.is_default());
  EXPECT_TRUE(PlaceTimes{}.is_default());
}

TEST(CemeteryRules, ClosureOn) {
  CemeteryRules r;
  r.closed = {{"2025-12-20", "2025-13-01", "kaputt"},
              {"2025-12-22", "2025-12-28", "  Betriebsferien "},
              {"2025-12-24", "2025-12-24", "Heiligabend"},
              {"2025-12-29", "2025-12-29", "   "}};
  HolidayRegion by = *HolidayRegion::parse("BY");
  struct Case {
    Date date;
    bool holidays;
    std::optional<std::string> want;
  } cases[] = {
      {make_date(2025, 12, 21), false, std::nullopt},
      {make_date(2025, 12, 24), false, "Betriebsferien"},
      {make_date(2025, 12, 25), true, "Betriebsferien"},
      {make_date(2025, 12, 29), false, "Schließtag"},
      {make_date(2025, 12, 30), false, std::nullopt},
      {make_date(2025, 11, 1), true, "Allerheiligen"},
      {make_date(2025, 11, 1), false, std::nullopt},
  };
  for (const auto& c : cases) {
    r.holidays = c.holidays;
    EXPECT_EQ(r.closure_on(c.date, by), c.want) << iso_date_text(c.date);
  }
}

TEST(PlaceRecords, Checks) {
  auto msg = [](const CemeteryRules& r) { return check_cemetery_rules(r).value().message(); };
  CemeteryRules r;
  EXPECT_FALSE(check_cemetery_rules(r));
  r.ceremony_times[1] = {"10:00", "9:30"};
  EXPECT_EQ(msg(r), "ceremony_times: `9:30` is no time");
  r.ceremony_times[1] = {"10:00", "11:00", "10:00"};
  EXPECT_EQ(msg(r), "ceremony time `10:00` appears twice on Tuesday");
  r.ceremony_times[1] = {"08:00", "09:00", "10:00", "11:00", "12:00", "13:00", "14:00", "15:00", "16:00"};
  EXPECT_EQ(msg(r), "more than 8 ceremony times on Tuesday");
  r = {};
  r.tolerance_minutes = 1000;
  EXPECT_EQ(msg(r), "tolerance_minutes: 1000 is not within 0\u2013720 minutes");
  r = {};
  r.closed = {{"2025-02-01", "2025-01-01", ""}};
  EXPECT_EQ(msg(r), "closed from 2025-02-01 to 2025-01-01: the end is before the start");
  r.closed = {{"2025-02-30", "2025-03-01", ""}};
  EXPECT_EQ(msg(r), "`2025-02-30` is no date");
  r.closed.assign(201, ClosedDays{"2025-01-01", "2025-01-01", ""});
  EXPECT_EQ(msg(r), "more than 200 closings");
  r = {};
  r.ways = {{"A", 5}, {"A", 7}};
  EXPECT_EQ(msg(r), "two fixed ways from `A`");
  r.ways.assign(51, FixedWay{"A", 5});
  EXPECT_EQ(msg(r), "more than 50 fixed ways");
  r = {};
  r.capacity.urns = 21;
  EXPECT_EQ(msg(r), "urns: 21 is more than 20");
  EXPECT_EQ(check_ceremony_rules({"17:00-09:00", false})->message(), "`17:00-09:00` is no time window");
  EXPECT_FALSE(check_ceremony_rules({"09:00-17:00", true}));

  PlaceTimes t;
  t.opening[0] = {"08:00-12:00", "14:00"};
  EXPECT_FALSE(check_place_times(t));
  t.pickup[2] = {"10:00", "10:00"};
  EXPECT_EQ(check_place_times(t)->message(), "`10:00` appears twice on Wednesday under pickup");
  t.pickup[2] = {"10 Uhr"};
  EXPECT_EQ(check_place_times(t)->message(), "`10 Uhr` is no time and no span");
  t.pickup[2].assign(9, "10:00");
  EXPECT_EQ(check_place_times(t)->message(), "more than 8 times on a day");
}

}  // namespace
}  // namespace pelora::domain
