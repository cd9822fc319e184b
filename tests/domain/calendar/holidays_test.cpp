#include "domain/calendar/holidays.hpp"

#include <gtest/gtest.h>

#include "domain/calendar/civil.hpp"

namespace pelora::domain {
namespace {

HolidayRegion region(const char* code) { return *HolidayRegion::parse(code); }

TEST(Holidays, EasterSunday) {
  struct Case {
    int year;
    Date want;
  } cases[] = {{2008, make_date(2008, 3, 23)}, {2024, make_date(2024, 3, 31)}, {2025, make_date(2025, 4, 20)},
               {2026, make_date(2026, 4, 5)},  {2000, make_date(2000, 4, 23)}, {2200, make_date(2200, 4, 6)},
               {2285, make_date(2285, 3, 22)}, {2038, make_date(2038, 4, 25)}};
  for (const auto& c : cases) EXPECT_EQ(easter_sunday(c.year), c.want) << c.year;
}

TEST(Holidays, Regions) {
  EXPECT_EQ(HolidayRegion::parse(""), HolidayRegion{0});
  EXPECT_EQ(HolidayRegion::parse("BW"), HolidayRegion{1});
  EXPECT_EQ(HolidayRegion::parse("TH"), HolidayRegion{16});
  EXPECT_EQ(HolidayRegion::parse("by"), std::nullopt);
  EXPECT_EQ(HolidayRegion::parse(" BY"), std::nullopt);
  EXPECT_EQ(HolidayRegion::parse("XX"), std::nullopt);
  EXPECT_EQ(HolidayRegion{13}.code(), "SN");
}

TEST(Holidays, YearLists) {
  auto none = holidays_of_year(2024, HolidayRegion{0});
  ASSERT_EQ(none.size(), 9u);
  EXPECT_EQ(none[1], (Holiday{make_date(2024, 3, 29), "Karfreitag"}));
  EXPECT_EQ(none[2], (Holiday{make_date(2024, 4, 1), "Ostermontag"}));
  EXPECT_EQ(none[4], (Holiday{make_date(2024, 5, 9), "Christi Himmelfahrt"}));
  EXPECT_EQ(none[5], (Holiday{make_date(2024, 5, 20), "Pfingstmontag"}));

  // Ascension on Labour Day: both, in table order.
  auto y2008 = holidays_of_year(2008, region("BY"));
  auto may1 = std::find_if(y2008.begin(), y2008.end(), [](auto& h) { return h.date == make_date(2008, 5, 1); });
  ASSERT_NE(may1, y2008.end());
  EXPECT_EQ(may1->name, "Tag der Arbeit");
  EXPECT_EQ((may1 + 1)->name, "Christi Himmelfahrt");

  EXPECT_EQ(holiday_on(make_date(2024, 11, 20), region("SN")), "Buß- und Bettag");
  EXPECT_EQ(holiday_on(make_date(2023, 11, 22), region("SN")), "Buß- und Bettag");
  EXPECT_EQ(holiday_on(make_date(2024, 11, 20), region("BY")), std::nullopt);

  auto sl = holidays_of_year(2025, region("SL"));
  EXPECT_EQ(sl.size(), 12u);
  EXPECT_EQ(holiday_on(make_date(2025, 8, 15), region("SL")), "Mariä Himmelfahrt");
  EXPECT_EQ(holiday_on(make_date(2025, 10, 31), region("SL")), std::nullopt);
  EXPECT_EQ(holiday_on(make_date(2025, 6, 19), region("SL")), "Fronleichnam");
  EXPECT_EQ(holiday_on(make_date(2025, 9, 20), region("TH")), "Weltkindertag");
  EXPECT_EQ(holiday_on(make_date(2025, 10, 31), region("TH")), "Reformationstag");
  EXPECT_EQ(holiday_on(make_date(2025, 3, 8), region("BE")), "Internationaler Frauentag");
  EXPECT_EQ(holiday_on(make_date(2025, 1, 6), region("ST")), "Heilige Drei Könige");

  EXPECT_TRUE(holidays_of_year(1999, region("BY")).empty());
  EXPECT_TRUE(holidays_of_year(2201, region("BY")).empty());
  EXPECT_EQ(holidays_of_year(2200, region("BY")).size(), 12u);

  // Every state, every year: sorted, at most 12, at least the 9 nationwide.
  for (std::uint8_t r = 0; r <= 16; ++r)
    for (int y = 2000; y <= 2200; y += 7) {
      auto list = holidays_of_year(y, HolidayRegion{r});
      EXPECT_GE(list.size(), 9u);
      EXPECT_LE(list.size(), 12u);
      EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](auto& a, auto& b) { return a.date < b.date; }));
    }
}

TEST(Holidays, StepByWorkdays) {
  struct Case {
    Date from;
    std::uint32_t n;
    const char* region;
    bool forward;
    std::optional<Date> want;
  } cases[] = {
      {make_date(1999, 12, 31), 1, "", true, make_date(2000, 1, 3)},
      {make_date(2022, 12, 30), 1, "", true, make_date(2023, 1, 2)},
      {make_date(2024, 3, 28), 1, "BY", true, make_date(2024, 4, 2)},
      {make_date(2024, 4, 2), 1, "BY", false, make_date(2024, 3, 28)},
      {make_date(2025, 1, 5), 0, "", true, make_date(2025, 1, 5)},
      {make_date(2025, 1, 5), 0, "", false, make_date(2025, 1, 5)},
      {make_date(2024, 12, 20), 5, "", true, make_date(2024, 12, 31)},
      {make_date(2201, 1, 2), 1, "", true, make_date(2201, 1, 5)},
      {make_date(9999, 12, 30), 1, "", true, make_date(9999, 12, 31)},
      {make_date(9999, 12, 31), 1, "", true, std::nullopt},
      {make_date(-9999, 1, 1), 1, "", false, std::nullopt},
  };
  for (const auto& c : cases) {
    auto got = c.forward ? add_workdays(c.from, c.n, region(c.region)) : sub_workdays(c.from, c.n, region(c.region));
    EXPECT_EQ(got, c.want) << iso_date_text(c.from) << " " << c.n;
  }
}

}  // namespace
}  // namespace pelora::domain
