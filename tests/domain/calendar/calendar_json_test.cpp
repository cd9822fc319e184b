#include <gtest/gtest.h>

#include "domain/calendar/work_calendar.hpp"
#include "domain/json/json_fields.hpp"

namespace pelora::domain {
namespace {

TEST(CalendarJson, FreeDaysAndWorkWeeks) {
  auto days = json::from_text<std::vector<FreeDay>>(
      R"([{"date":"12-24","name":"Heiligabend","half":true},{"date":"2025-05-02","name":"Brückentag","half":false}])");
  ASSERT_TRUE(days) << days.error().to_string();
  EXPECT_EQ((*days)[0], (FreeDay{*DaySpec::parse("12-24"), "Heiligabend", true}));
  EXPECT_EQ(json::to_text((*days)[1]), R"({"date":"2025-05-02","name":"Brückentag","half":false})");

  auto bad = json::from_text<FreeDay>(R"({"date":"02-30","name":"x"})");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "Das Datum „02-30“ ist ungültig.");

  auto week = json::from_text<WorkWeekFrom>(R"({"from":"2024-06-01","days":[4,1,2,2]})");
  ASSERT_TRUE(week);
  EXPECT_EQ(week->days, WeekdaySet{0x0B});
  EXPECT_EQ(json::to_text(*week), R"({"from":"2024-06-01","days":[1,2,4]})");
  for (const char* text : {R"({"from":"2024-06-01","days":[]})", R"({"from":"2024-06-01","days":[8]})"}) {
    auto w = json::from_text<WorkWeekFrom>(text);
    ASSERT_FALSE(w);
    EXPECT_EQ(w.error().message, "Mindestens ein Arbeitstag von Montag bis Sonntag.");
  }
  EXPECT_FALSE(json::from_text<WorkWeekFrom>(R"({"from":"2024-13-01","days":[1]})"));

  // Every key of a free day and of working hours is required.
  EXPECT_FALSE(json::from_text<FreeDay>(R"({"date":"12-24","name":"Heiligabend"})"));
  EXPECT_FALSE(json::from_text<WorkHours>(R"({"from":"07:30"})"));
  EXPECT_EQ(json::to_text(DayOff{make_date(2024, 12, 25), "1. Weihnachtstag", false}),
            R"({"date":"2024-12-25","name":"1. Weihnachtstag","half":false})");
}

}  // namespace
}  // namespace pelora::domain
