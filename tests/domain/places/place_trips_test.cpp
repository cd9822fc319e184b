#include "domain/places/place_trips.hpp"

#include <gtest/gtest.h>

#include "domain/json/json_fields.hpp"

namespace pelora::domain {
namespace {

time::OffsetDateTime berlin(int y, int mo, int d, int h, int mi, int offset_hours) {
  return {{time::Date(y, mo, d), time::TimeOfDay(h, mi)}, time::UtcOffset::hm(offset_hours)};
}

TEST(PlaceTrips, NextTimes) {
  Week<std::vector<std::string>> week;
  week[1] = {"10:00", "08:30", "08:30", "8:45"};
  // Monday 2025-03-10.
  struct Case {
    time::OffsetDateTime after;
    std::uint32_t count;
    std::vector<time::OffsetDateTime> want;
  } cases[] = {
      {berlin(2025, 3, 10, 12, 0, 1), 2, {berlin(2025, 3, 11, 8, 30, 1), berlin(2025, 3, 11, 10, 0, 1)}},
      {berlin(2025, 3, 11, 9, 0, 1),
       3,
       {berlin(2025, 3, 11, 10, 0, 1), berlin(2025, 3, 18, 8, 30, 1), berlin(2025, 3, 18, 10, 0, 1)}},
      {berlin(2025, 3, 11, 10, 0, 1), 1, {berlin(2025, 3, 11, 10, 0, 1)}},
      // The same instant given in UTC.
      {berlin(2025, 3, 11, 9, 0, 0), 1, {berlin(2025, 3, 11, 10, 0, 1)}},
      {berlin(2025, 3, 11, 8, 0, 1), 0, {berlin(2025, 3, 11, 8, 30, 1), berlin(2025, 3, 11, 10, 0, 1)}},
      {berlin(2025, 3, 12, 8, 0, 1), 0, {}},
  };
  for (const auto& c : cases) {
    auto got = next_trip_times(week, c.after, c.count);
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(time::identical(got[i], c.want[i])) << i;
  }
  EXPECT_TRUE(next_trip_times({}, berlin(2025, 3, 10, 12, 0, 1), 5).empty());
}

TEST(PlaceTrips, DaylightSavingChanges) {
  Week<std::vector<std::string>> week;
  week[6] = {"02:30"};
  // 2025-03-30: clocks go forward at 02:00; 2025-10-26: back at 03:00.
  auto spring = next_trip_times(week, berlin(2025, 3, 29, 12, 0, 1), 1);
  ASSERT_EQ(spring.size(), 1u);
  EXPECT_TRUE(time::identical(spring[0], berlin(2025, 3, 30, 3, 30, 2)));
  auto autumn = next_trip_times(week, berlin(2025, 10, 25, 12, 0, 2), 1);
  ASSERT_EQ(autumn.size(), 1u);
  EXPECT_TRUE(time::identical(autumn[0], berlin(2025, 10, 26, 2, 30, 2)));
  // Near the end of the supported years the search stops instead of failing.
  EXPECT_LE(next_trip_times(week, berlin(9999, 12, 1, 0, 0, 1), 100).size(), 5u);
}

TEST(PlaceTrips, Json) {
  PlaceTrips t;
  EXPECT_TRUE(t.is_default());
  EXPECT_EQ(json::to_text(t), R"({"week":[[],[],[],[],[],[],[]]})");
  t.week[0] = {"09:00"};
  t.vehicle_id = "v1";
  EXPECT_EQ(json::to_text(t), R"({"week":[["09:00"],[],[],[],[],[],[]],"vehicle_id":"v1"})");
  EXPECT_EQ(*json::from_text<PlaceTrips>(json::to_text(t)), t);
  EXPECT_TRUE(json::from_text<PlaceTrips>("{}")->is_default());
}

}  // namespace
}  // namespace pelora::domain
