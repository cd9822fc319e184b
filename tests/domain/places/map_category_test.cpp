#include "domain/places/map_category.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

TEST(MapCategory, Table) {
  EXPECT_EQ(MapCategory::all().size(), 16u);
  ASSERT_NE(MapCategory::find("betreutes-wohnen"), nullptr);
  EXPECT_EQ(MapCategory::find("betreutes-wohnen")->label, "Betreutes Wohnen, Seniorenheim");
  EXPECT_EQ(MapCategory::find("friedhof")->tags.size(), 2u);
  EXPECT_EQ(MapCategory::find("sonstiges"), nullptr);
  EXPECT_EQ(MapCategory::find("Friedhof"), nullptr);
}

TEST(PlaceKey, NormalForms) {
  struct Case {
    const char* name;
    const char* key;
  } cases[] = {
      {"Öhringen (ÖHR)", "oehringen"},
      {"ÖHRINGEN", "oehringen"},
      {"Öhringen (Hohenlohe)", "oehringen"},
      {" Berlin / Mitte", "berlin"},
      {"Groß (A) (B)", "gross (a)"},
      {"Ort)", "ort)"},
      {"Münster", "muenster"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(place_key(c.name), c.key) << c.name;
}

TEST(Areas, LookupAndChecks) {
  std::vector<PlaceArea> areas{{"Nord", {"Altdorf", "Öhringen"}}, {"Süd", {"OEHRINGEN", "Bach"}}};
  EXPECT_EQ(area_of_town(areas, "Öhringen (ÖHR)"), "Nord");
  EXPECT_EQ(area_of_town(areas, "bach"), "Süd");
  EXPECT_EQ(area_of_town(areas, "Zell"), "Zell");
  EXPECT_EQ(area_of_town({}, "Öhringen (ÖHR)"), "Öhringen (ÖHR)");

  EXPECT_FALSE(check_areas(areas));
  struct Case {
    std::vector<PlaceArea> areas;
    const char* message;
  } cases[] = {
      {{{" ", {"A"}}}, "an area needs a name"},
      {{{std::string(121, 'x'), {"A"}}}, nullptr},
      {{{"Nord", {"A"}}, {"Nord", {"B"}}}, "area `Nord` is there twice"},
      {{{"Nord", {}}}, "area `Nord` reaches no Ortschaft"},
      {{{"Nord", {std::string(121, 'y')}}}, nullptr},
      {{{"Nord", std::vector<std::string>(2000, "A")}}, "too many areas or Ortschaften"},
  };
  for (const auto& c : cases) {
    auto e = check_areas(c.areas);
    ASSERT_TRUE(e);
    if (c.message) {
      EXPECT_EQ(e->message(), c.message);
    }
  }
  EXPECT_EQ(check_areas({{"Nord", {std::string(121, 'y')}}})->kind, AreaError::Kind::TownTooLong);
  EXPECT_EQ(check_areas({{std::string(121, 'x'), {"A"}}})->kind, AreaError::Kind::NameTooLong);
}

}  // namespace
}  // namespace pelora::domain
