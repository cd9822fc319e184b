#include <gtest/gtest.h>

#include "domain/json/json_fields.hpp"
#include "domain/places/map_category.hpp"
#include "domain/places/place_rules.hpp"

namespace pelora::domain {
namespace {

TEST(PlaceJson, DefaultsAreLeftOut) {
  EXPECT_EQ(json::to_text(CemeteryRules{}), "{}");
  EXPECT_EQ(json::to_text(CeremonyRules{}), "{}");
  // Place times are the exception: always written in full.
  EXPECT_EQ(json::to_text(PlaceTimes{}),
            R"({"pickup":[[],[],[],[],[],[],[]],"delivery":[[],[],[],[],[],[],[]],"opening":[[],[],[],[],[],[],[]]})");
  auto empty = json::from_text<CemeteryRules>("{}");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->is_default());
  EXPECT_EQ(empty->capacity.noon, "12:00");

  CemeteryRules r;
  r.capacity.urns = 0;
  EXPECT_EQ(json::to_text(r), R"({"capacity":{"urns":0}})");
  r = {};
  r.tolerance_minutes = 30;
  r.urn_latest[5] = "13:00";
  r.holidays = true;
  EXPECT_EQ(json::to_text(r),
            R"({"tolerance_minutes":30,"urn_latest":[null,null,null,null,null,"13:00",null],"holidays":true})");
}

TEST(PlaceJson, RoundTrips) {
  CemeteryRules r;
  r.group_of = "Nord";
  r.ceremony_times[0] = {"10:00", "14:00"};
  r.urn_ceremony_minutes = 30;
  r.earliest_burial = "09:00";
  r.coffin_latest[4] = "15:00";
  r.urn_late_until = "16:00";
  r.saturday_by_arrangement = "Friedhofsamt";
  r.closed = {{"2025-12-24", "2025-12-26", "Weihnachten"}, {"2025-08-01", "2025-08-02", ""}};
  r.capacity = {2, 1, true, "13:00"};
  r.ways = {{"Halle", 15}};
  r.burial_step_minutes = 30;
  auto back = json::from_text<CemeteryRules>(json::to_text(r));
  ASSERT_TRUE(back) << back.error().to_string();
  EXPECT_EQ(*back, r);

  PlaceTimes t;
  t.opening[0] = {"08:00-12:00"};
  EXPECT_EQ(*json::from_text<PlaceTimes>(json::to_text(t)), t);
  CeremonyRules c{"09:00-17:00", true};
  EXPECT_EQ(json::to_text(c), R"({"window":"09:00-17:00","cemetery_hours":true})");
  EXPECT_EQ(*json::from_text<CeremonyRules>(R"(["09:00-17:00", true])"), c);
  PlaceArea a{"Nord", {"Altdorf", "Bach"}};
  EXPECT_EQ(json::to_text(a), R"({"name":"Nord","towns":["Altdorf","Bach"]})");
  EXPECT_EQ(*json::from_text<PlaceArea>(R"(["Nord",["Altdorf","Bach"]])"), a);
}

TEST(PlaceJson, Refusals) {
  struct Case {
    const char* text;
  } cases[] = {
      {R"({"holidays":true,"holidays":false})"},
      {R"({"ceremony_times":[[],[],[]]})"},
      {R"({"tolerance_minutes":-1})"},
      {R"({"closed":[{"from":20250101}]})"},
  };
  for (const auto& c : cases) EXPECT_FALSE(json::from_text<CemeteryRules>(c.text)) << c.text;
  EXPECT_TRUE(json::from_text<CemeteryRules>(R"({"unknown":1,"holidays":true})"));
  auto area = json::from_text<PlaceArea>(R"([])");
  ASSERT_FALSE(area);
  EXPECT_NE(area.error().to_string().find("struct PlaceArea with 2 elements"), std::string::npos)
      << area.error().to_string();
}

}  // namespace
}  // namespace pelora::domain
