#include <gtest/gtest.h>

#include "domain/rights/rights.hpp"

namespace pelora::domain {
namespace {

Requirement area(Area a, std::string_view level) {
  return Requirement::area(a, level);
}

TEST(RightsHas, ComparesPositionsOnTheAreaLadder) {
  Rights r = Rights::defaults();
  r.levels[Area::Rechnungen] = "einrichten";
  struct Case {
    Requirement req;
    bool expected;
  };
  const Case cases[] = {
      {Requirement::everyone(), true},
      {area(Area::Rechnungen, "sehen"), true},
      {area(Area::Rechnungen, "bearbeiten"), true},
      {area(Area::Rechnungen, "einrichten"), true},
      {area(Area::Faelle, "einrichten"), false},
      {area(Area::Aufgaben, "sehen"), false},
      {area(Area::Aufgaben, "eigene"), true},
      {area(Area::Lager, "sehen"), false},
      {area(Area::Lager, "kein"), true},
      {Requirement::right(Right::Export), false},
      {Requirement::any({}), false},
      {Requirement::any({Requirement::right(Right::Export), area(Area::Rechnungen, "sehen")}), true},
      {Requirement::create(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(r.has(c.req), c.expected) << rights::describe_grant(c.req);
}

TEST(RightsHas, CreateNeedsCreateKindOrStammdatenEditingEverywhere) {
  Rights r = Rights::defaults();
  r.levels[Area::Stammdaten] = "bearbeiten";
  EXPECT_TRUE(r.has(Requirement::create()));
  r.reach[Area::Stammdaten] = Reach::Firma;
  EXPECT_FALSE(r.has(Requirement::create()));
  r.create.insert(CreateKind::Orte);
  EXPECT_TRUE(r.has(Requirement::create()));
}

struct PlaceCase {
  const char* what;
  Place place;
  bool expected;
};

Place at(std::optional<std::string> company, std::optional<std::string> branch) {
  return {std::move(company), std::move(branch)};
}

TEST(AccessAllows, BranchReachCoversOwnBranchesAndUnplacedRecords) {
  Access a;
  a.own = {"C", {"B1", "B2"}, {"B1", "B2", "B3"}};
  a.grants = {{Area::Faelle, "sehen", Reach::Niederlassungen}};
  const PlaceCase cases[] = {
      {"own branch", at("C", "B1"), true},
      {"other branch of the company", at("C", "B3"), false},
      {"company only", at("C", std::nullopt), false},
      {"unplaced", at(std::nullopt, std::nullopt), true},
  };
  for (const auto& c : cases) EXPECT_EQ(a.allows(area(Area::Faelle, "sehen"), c.place), c.expected) << c.what;

  a.own.branch_ids.clear();  // a person in no branch reaches the whole company
  EXPECT_TRUE(a.allows(area(Area::Faelle, "sehen"), at("C", "B3")));
  EXPECT_TRUE(a.allows(area(Area::Faelle, "sehen"), at("C", std::nullopt)));
  EXPECT_FALSE(a.allows(area(Area::Faelle, "sehen"), at("D", "X")));
}

TEST(AccessAllows, EachGrantCountsWithItsOwnLevelAndReach) {
  Access a;
  a.own = {"C", {"B1"}, {"B1", "B2"}};
  a.grants = {{Area::Faelle, "sehen", Reach::Alle}, {Area::Faelle, "bearbeiten", Reach::Niederlassungen}};
  EXPECT_TRUE(a.allows(area(Area::Faelle, "sehen"), at("D", "X")));
  EXPECT_TRUE(a.allows(area(Area::Faelle, "bearbeiten"), at("C", "B1")));
  EXPECT_FALSE(a.allows(area(Area::Faelle, "bearbeiten"), at("C", "B2")));
  EXPECT_FALSE(a.allows(Requirement::any({}), at(std::nullopt, std::nullopt)));
  EXPECT_TRUE(
      a.allows(Requirement::any({Requirement::right(Right::Export), area(Area::Faelle, "sehen")}), at("D", "X")));
  EXPECT_FALSE(a.allows(Requirement::right(Right::Export), at(std::nullopt, std::nullopt)));
}

TEST(AccessAllows, HelperSeesTasksCalendarAndTeamOnlyOnUnplacedRecords) {
  Access h = Access::for_helper({"C", {"B1"}, {"B1"}}, {"case-1"});
  EXPECT_TRUE(h.allows(area(Area::Kalender, "sehen"), at(std::nullopt, std::nullopt)));
  EXPECT_FALSE(h.allows(area(Area::Kalender, "sehen"), at("C", std::nullopt)));
  EXPECT_FALSE(h.allows(area(Area::Kalender, "sehen"), at(std::nullopt, "B1")));
  EXPECT_TRUE(h.allows(area(Area::Faelle, "sehen"), at("C", "B9")));
  EXPECT_TRUE(admits_case(h.helper, "case-1"));
  EXPECT_FALSE(admits_case(h.helper, "case-2"));
  EXPECT_TRUE(admits_case(std::nullopt, "case-2"));
}

TEST(AccessScope, CreateAndAnyScopes) {
  Access a;
  a.own = {"C", {"B1"}, {"B1"}};
  EXPECT_FALSE(a.scope_for(Requirement::create()));
  a.grants = {{Area::Stammdaten, "bearbeiten", Reach::Firma}};
  EXPECT_FALSE(a.scope_for(Requirement::create()));
  a.grants.push_back({Area::Stammdaten, "bearbeiten", Reach::Alle});
  ASSERT_TRUE(a.scope_for(Requirement::create()));
  EXPECT_TRUE(a.scope_for(Requirement::create())->all);

  Access b;
  b.own = {"C", {"B1"}, {"B1", "B2"}};
  b.right_grants = {{Right::KasseFuehren, Reach::Niederlassungen}};
  b.grants = {{Area::Rechnungen, "sehen", Reach::Firma}};
  auto s = b.scope_for(Requirement::any(
      {Requirement::right(Right::KasseFuehren), area(Area::Rechnungen, "sehen"), Requirement::right(Right::Export)}));
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->all);
  EXPECT_EQ(s->firms, std::set<std::string>{"C"});
  EXPECT_EQ(s->branches, (std::set<std::string>{"B1", "B2"}));
  EXPECT_FALSE(b.scope_for(Requirement::any({})));
}

TEST(AccessRightsAt, LevelsDependOnThePlaceButPermissionsDoNot) {
  Access a;
  a.own = {"C", {"B1"}, {"B1", "B2"}};
  a.grants = {{Area::Faelle, "sehen", Reach::Alle},
              {Area::Faelle, "bearbeiten", Reach::Niederlassungen},
              {Area::Aufgaben, "alle", Reach::Niederlassungen}};
  a.right_grants = {{Right::Export, Reach::Firma}};
  Rights in_branch = a.rights_at(at("C", "B1"));
  EXPECT_EQ(in_branch.level(Area::Faelle), "bearbeiten");
  EXPECT_EQ(in_branch.level(Area::Aufgaben), "alle");
  Rights elsewhere = a.rights_at(at("D", "X"));
  EXPECT_EQ(elsewhere.level(Area::Faelle), "sehen");
  EXPECT_EQ(elsewhere.level(Area::Aufgaben), "eigene");
  EXPECT_TRUE(elsewhere.has_right(Right::Export));

  Access none;
  none.grants = {{Area::Faelle, "bearbeiten", Reach::Niederlassungen}};
  none.own = {"C", {"B1"}, {"B1"}};
  none.right_grants = {{Right::Protokoll, Reach::Alle}};
  Rights out = none.rights_at(at("D", "X"));
  for (Area ar : all_areas()) EXPECT_EQ(out.level(ar), first_level(ar));
  EXPECT_TRUE(out.has_right(Right::Protokoll));
}

TEST(AccessAllows, AgreesWithTheScopeOfTheRequirement) {
  const OwnPlaces owns[] = {{"C", {"B1"}, {"B1", "B2"}}, {"C", {}, {"B1", "B2"}}, {"", {}, {}}};
  const Place places[] = {at(std::nullopt, std::nullopt), at("C", std::nullopt), at("C", "B1"), at("C", "B2"),
                          at("D", "B1"),                  at("D", "B9"),         at(std::nullopt, "B2"),
                          at("", std::nullopt)};
  const Requirement reqs[] = {area(Area::Faelle, "sehen"), area(Area::Kalender, "sehen"),
                              Requirement::right(Right::KasseFuehren), Requirement::create()};
  for (const OwnPlaces& own : owns) {
    for (Reach reach : {Reach::Niederlassungen, Reach::Firma, Reach::Alle}) {
      for (bool helper : {false, true}) {
        Access a;
        a.own = own;
        a.grants = {{Area::Faelle, "sehen", reach}, {Area::Kalender, "sehen", reach}};
        a.right_grants = {{Right::KasseFuehren, reach}};
        if (helper) a.helper = Helper{};
        for (const Requirement& req : reqs) {
          auto scope = a.scope_for(req);
          for (const Place& p : places) {
            EXPECT_EQ(a.allows(req, p), scope && scope->contains(p))
                << rights::describe_grant(req) << " " << key(reach) << " " << p.company_id.value_or("-") << "/"
                << p.branch_id.value_or("-");
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace pelora::domain
