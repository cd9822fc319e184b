#include "domain/rota/place_rota.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"

namespace pelora::domain {
namespace {

using time::Date;

TEST(PlaceRotaTest, CountsWholeWeeksFromTheReferenceWeek) {
  PlaceRota rota{{"A", "B", "C"}, Date(2025, 1, 8)};
  struct Case {
    Date day;
    std::string expected;
  };
  const Case cases[] = {{Date(2025, 1, 6), "A"},  {Date(2025, 1, 12), "A"}, {Date(2025, 1, 13), "B"},
                        {Date(2025, 1, 20), "C"}, {Date(2025, 1, 27), "A"}, {Date(2024, 12, 30), "C"},
                        {Date(2025, 1, 5), "C"},  {Date(2024, 12, 29), "B"}};
  for (const Case& c : cases) EXPECT_EQ(rota.place_on(c.day), c.expected);
  EXPECT_EQ((PlaceRota{{"A"}, Date(2025, 1, 8)}).place_on(Date(2025, 1, 8)), std::nullopt);
  EXPECT_EQ((PlaceRota{{"A", "B"}, std::nullopt}).place_on(Date(2025, 1, 8)), std::nullopt);
  EXPECT_EQ(monday_of(Date(2025, 1, 5)), Date(2024, 12, 30));
  EXPECT_EQ(monday_of(Date(2025, 1, 6)), Date(2025, 1, 6));
}

TEST(PlaceRotaTest, Refusals) {
  EXPECT_EQ(check_rota({{"A"}, Date(2025, 1, 1)})->message(), "a rota needs at least two places");
  EXPECT_EQ(check_rota({{"A", "B", "A"}, Date(2025, 1, 1)})->message(), "place `A` is twice in the rota");
  EXPECT_EQ(check_rota({{"A", "B"}, std::nullopt})->message(), "a rota needs a reference week");
  EXPECT_EQ(check_rota({{"A", "B"}, Date(2025, 1, 1)}), std::nullopt);
}

TEST(BerlinTime, DatesAndOffsets) {
  auto utc = [](int y, int mo, int d, int h, int mi) {
    return time::OffsetDateTime{time::DateTime{Date(y, mo, d), time::TimeOfDay(h, mi)}, time::UtcOffset::utc()};
  };
  EXPECT_EQ(berlin_date(utc(2025, 3, 29, 23, 30)), Date(2025, 3, 30));
  EXPECT_EQ(berlin_date(utc(2025, 7, 1, 22, 30)), Date(2025, 7, 2));
  time::OffsetDateTime summer = to_berlin_time(utc(2025, 7, 1, 22, 30));
  EXPECT_EQ(summer.offset, time::UtcOffset::hm(2));
  EXPECT_EQ(summer.local.time, time::TimeOfDay(0, 30));
  EXPECT_EQ(to_berlin_time(utc(2025, 1, 1, 12, 0)).offset, time::UtcOffset::hm(1));
}

}  // namespace
}  // namespace pelora::domain

namespace pelora::domain {
namespace {

TEST(PlaceRotaJson, EmptyPartsAreLeftOut) {
  EXPECT_EQ(json::to_text(PlaceRota{}), "{}");
  PlaceRota rota{{"A", "B"}, time::Date(2025, 1, 8)};
  EXPECT_EQ(json::to_text(rota), R"({"members":["A","B"],"reference":"2025-01-08"})");
  EXPECT_EQ(*json::from_text<PlaceRota>(R"({"members":["A","B"],"reference":"2025-01-08"})"), rota);
  EXPECT_EQ(*json::from_text<PlaceRota>(R"({"reference":null})"), PlaceRota{});
  EXPECT_FALSE(json::from_text<PlaceRota>(R"({"reference":"8.1.2025"})"));
}

}  // namespace
}  // namespace pelora::domain
