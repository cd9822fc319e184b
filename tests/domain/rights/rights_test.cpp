#include "domain/rights/rights.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

TEST(AreaTable, KeysRoundTripAndLaddersHaveTheFixedShape) {
  for (Area a : all_areas()) {
    EXPECT_EQ(area_from_key(key(a)), a);
    EXPECT_FALSE(ladder(a).empty());
  }
  EXPECT_FALSE(area_from_key("benutzerverwaltung"));
  EXPECT_FALSE(area_from_key("Faelle"));
  EXPECT_EQ(label(Area::OnlinePlanner), "VizedoZereza");
  EXPECT_EQ(lowest_level(Area::Aufgaben), "eigene");
  EXPECT_EQ(lowest_level(Area::Kalender), "sehen");
  EXPECT_EQ(top_level(Area::Rechnungen), "einrichten");
}

TEST(RightsLevel, OffLadderTextCountsAsFirstLevel) {
  Rights r = Rights::defaults();
  r.levels[Area::Faelle] = "einrichten";
  r.levels[Area::Team] = "sehen";
  r.levels[Area::Aufgaben] = "alle";
  EXPECT_EQ(r.level(Area::Faelle), "kein");
  EXPECT_EQ(r.level(Area::Team), "eigene");
  EXPECT_EQ(r.level(Area::Aufgaben), "alle");
  r.levels.erase(Area::Aufgaben);
  EXPECT_EQ(r.level(Area::Aufgaben), "eigene");
}

TEST(RightsReach, StoredReachesAreFittedToWhatTheAreaOrRightAccepts) {
  Rights r;
  r.reach = {{Area::Rechnungen, Reach::Niederlassungen}, {Area::Lager, Reach::Firma}, {Area::Faelle, Reach::Firma}};
  r.right_reach = {{Right::Protokoll, Reach::Niederlassungen},
                   {Right::Export, Reach::Niederlassungen},
                   {Right::KasseFuehren, Reach::Niederlassungen}};
  EXPECT_EQ(r.area_reach(Area::Rechnungen), Reach::Firma);
  EXPECT_EQ(r.area_reach(Area::Lager), Reach::Alle);
  EXPECT_EQ(r.area_reach(Area::Faelle), Reach::Firma);
  EXPECT_EQ(r.area_reach(Area::Kalender), Reach::Alle);
  EXPECT_EQ(r.right_reach_of(Right::Protokoll), Reach::Alle);
  EXPECT_EQ(r.right_reach_of(Right::Export), Reach::Firma);
  EXPECT_EQ(r.right_reach_of(Right::KasseFuehren), Reach::Niederlassungen);
  EXPECT_EQ(r.right_reach_of(Right::Antraege), Reach::Alle);
}

TEST(RightsFromAccess, KeepsTheHighestGrantedLevelInEitherOrder) {
  for (bool reversed : {false, true}) {
    Access a;
    a.grants = {{Area::Faelle, "sehen", Reach::Alle}, {Area::Faelle, "bearbeiten", Reach::Niederlassungen}};
    if (reversed) std::swap(a.grants[0], a.grants[1]);
    a.grants.push_back({Area::Faelle, "einrichten", Reach::Alle});  // not on the ladder: ignored
    a.right_grants = {{Right::Export, Reach::Firma}, {Right::Export, Reach::Alle}};
    Rights r = Rights::from_access(a);
    EXPECT_EQ(r.level(Area::Faelle), "bearbeiten");
    EXPECT_EQ(r.rights, std::set<Right>{Right::Export});
    EXPECT_TRUE(r.create.empty());
    EXPECT_TRUE(r.reach.empty());
  }
}

TEST(AccessPresets, HelperGrantsAndFullAccess) {
  Access h = Access::for_helper({}, {});
  std::vector<Grant> expected = {{Area::Faelle, "sehen", Reach::Firma},
                                 {Area::Aufgaben, "eigene", Reach::Alle},
                                 {Area::Kalender, "sehen", Reach::Alle},
                                 {Area::Team, "eigene", Reach::Alle}};
  EXPECT_EQ(h.grants, expected);
  EXPECT_TRUE(h.right_grants.empty());
  EXPECT_TRUE(h.create_grants.empty());
  ASSERT_TRUE(h.helper.has_value());
  EXPECT_TRUE(h.helper->cases.empty());

  Access f = Access::full();
  ASSERT_EQ(f.grants.size(), kAreaCount);
  EXPECT_EQ(f.grants[1].level, "alle");
  EXPECT_EQ(f.grants[14].level, "sehen");
  EXPECT_EQ(f.grants[17].level, "einrichten");
  EXPECT_EQ(f.right_grants.size(), kRightCount);
  EXPECT_EQ(f.create_grants.size(), 1u);
  EXPECT_FALSE(f.helper);
}

}  // namespace
}  // namespace pelora::domain
