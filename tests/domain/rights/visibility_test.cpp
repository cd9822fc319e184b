#include "domain/rights/visibility.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

TEST(Sight, CoversOnlyAreasSeenAtTheirLowestLevel) {
  Access a;
  a.own = {"C", {"B1"}, {"B1"}};
  a.grants = {{Area::Rechnungen, "kein", Reach::Alle},
              {Area::Aufgaben, "eigene", Reach::Niederlassungen},
              {Area::Lager, "bearbeiten", Reach::Alle}};
  Visibility v = a.sight();
  EXPECT_FALSE(v.areas.contains(Area::Rechnungen));
  EXPECT_FALSE(v.areas.contains(Area::Lager));  // not a sight area
  ASSERT_TRUE(v.areas.contains(Area::Aufgaben));
  EXPECT_EQ(v.areas.at(Area::Aufgaben).branches, std::set<std::string>{"B1"});
  EXPECT_FALSE(v.cases);
}

TEST(Sight, OfAHelper) {
  Visibility v = Access::for_helper({"C", {"B1"}, {"B1", "B2"}}, {"k1"}).sight();
  ASSERT_EQ(v.areas.size(), 4u);
  EXPECT_EQ(v.areas.at(Area::Faelle).firms, std::set<std::string>{"C"});
  EXPECT_EQ(v.areas.at(Area::Faelle).branches, (std::set<std::string>{"B1", "B2"}));
  for (Area a : {Area::Aufgaben, Area::Kalender, Area::Team}) EXPECT_EQ(v.areas.at(a), PlaceSet{});
  EXPECT_EQ(v.cases, std::set<std::string>{"k1"});
  EXPECT_TRUE(v.shows_case("k1", {}));
  EXPECT_FALSE(v.shows_case("k2", {}));
  EXPECT_TRUE(v.shows_case("k1", {"C", "B9"}));
  EXPECT_FALSE(v.shows_case("k1", {"D", "B9"}));
}

TEST(Sight, WithoutFaelleShowsNoCase) {
  Visibility v;
  v.areas[Area::Kalender] = PlaceSet::everything();
  v.cases = std::set<std::string>{"k1"};
  EXPECT_FALSE(v.shows_case("k1", {}));
  EXPECT_TRUE(v.area_contains(Area::Kalender, {"C", "B"}));
  EXPECT_FALSE(v.area_contains(Area::Team, {}));
}

TEST(Sight, Intersection) {
  PlaceSet branch{{}, {"B1"}, false};
  PlaceSet company{{"C"}, {}, false};
  EXPECT_EQ(PlaceSet::intersect(PlaceSet::everything(), branch), branch);
  EXPECT_EQ(PlaceSet::intersect(branch, PlaceSet::everything()), branch);
  EXPECT_EQ(PlaceSet::intersect(branch, company), PlaceSet{});

  Visibility a, b;
  a.areas = {{Area::Faelle, PlaceSet::everything()}, {Area::Team, branch}};
  b.areas = {{Area::Faelle, branch}, {Area::Kuehlung, company}};
  b.cases = std::set<std::string>{"k1", "k2"};
  Visibility r = Visibility::intersect(a, b);
  EXPECT_EQ(r.areas, (std::map<Area, PlaceSet>{{Area::Faelle, branch}}));
  EXPECT_EQ(r.cases, b.cases);
  a.cases = std::set<std::string>{"k2", "k3"};
  EXPECT_EQ(Visibility::intersect(a, b).cases, std::set<std::string>{"k2"});
}

TEST(Sight, FingerprintIsFnv1aOfTheCompactJson) {
  // FNV-1a 64 of {"areas":{}}
  Visibility empty;
  EXPECT_EQ(empty.fingerprint(), "8a62a81e081813ad");
  EXPECT_EQ(empty.fingerprint().size(), 16u);

  Visibility a, b;
  a.areas[Area::Faelle] = PlaceSet{{"C"}, {"B\"1"}, false};
  b = a;
  a.cases = std::set<std::string>{"k1"};
  b.cases = std::set<std::string>{"k2", "k3"};
  EXPECT_EQ(a.fingerprint(), b.fingerprint());
  b.cases.reset();
  EXPECT_NE(a.fingerprint(), b.fingerprint());
  EXPECT_EQ(a.areas[Area::Faelle].write_json(), R"({"all":false,"firms":["C"],"branches":["B\"1"]})");
}

}  // namespace
}  // namespace pelora::domain
