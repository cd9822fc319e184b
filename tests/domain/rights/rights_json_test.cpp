#include "domain/rights/rights_json.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"

namespace pelora::domain {
namespace {

Rights read_rights(std::string_view text) {
  auto r = json::from_text<Rights>(text);
  EXPECT_TRUE(r) << text << ": " << (r ? "" : r.error().to_string());
  return r ? *r : Rights{};
}

TEST(RawRightsTest, LenientConversion) {
  for (std::string_view empty : {"{}", "[]", R"({"x":1,"levels2":{}})"})
    EXPECT_EQ(read_rights(empty), Rights::defaults());

  Rights r = read_rights(R"({
    "levels": {"faelle": "Bearbeiten", "aufgaben": "alle", "benutzerverwaltung": "sehen", "kalender": "sehen",
               "team": "sehen"},
    "rights": ["export", "export", "kasse"],
    "reach": {"faelle": "eigene", "kalender": "alle", "rechnungen": "niederlassungen", "lager": "firma", "x": "firma"},
    "right_reach": {"protokoll": "firma", "export": "niederlassungen", "kasse_fuehren": "niederlassungen"},
    "create": ["Orte", "orte", "lager"]
  })");
  EXPECT_EQ(r.level(Area::Faelle), "kein");
  EXPECT_EQ(r.level(Area::Aufgaben), "alle");
  EXPECT_EQ(r.level(Area::Kalender), "sehen");
  EXPECT_EQ(r.level(Area::Team), "eigene");
  EXPECT_EQ(r.level(Area::Benutzer), "kein");
  EXPECT_EQ(r.rights, std::set<Right>{Right::Export});
  EXPECT_EQ(r.reach, (std::map<Area, Reach>{{Area::Faelle, Reach::Niederlassungen}, {Area::Rechnungen, Reach::Firma}}));
  EXPECT_EQ(r.right_reach,
            (std::map<Right, Reach>{{Right::Export, Reach::Firma}, {Right::KasseFuehren, Reach::Niederlassungen}}));
  EXPECT_EQ(r.create, std::set<CreateKind>{CreateKind::Orte});
  EXPECT_TRUE(read_rights(R"({"create":["Orte"]})").create.empty());

  // The written form reads back to an equal value.
  EXPECT_EQ(read_rights(json::to_text(r)), r);
  // The array form, missing trailing values counting as empty.
  EXPECT_EQ(read_rights(R"([{"faelle":"sehen"}])").level(Area::Faelle), "sehen");
}

TEST(RawRightsTest, WrongShapesAreReadErrors) {
  for (std::string_view bad : {R"({"levels":null})", R"({"rights":"export"})", R"({"levels":{"faelle":1}})",
                               R"({"rights":[],"rights":[]})", "{"}) {
    EXPECT_FALSE(json::from_text<Rights>(bad)) << bad;
  }
}

TEST(RawAccessTest, GrantsAreDroppedOrFittedInOrder) {
  auto a = json::from_text<Access>(R"({
    "grants": [
      {"area": "faelle", "level": "bearbeiten"},
      {"area": "faelle", "level": "bearbeiten", "reach": null},
      {"area": "faelle", "level": "sehen", "reach": "eigene"},
      {"area": "faelle", "level": "alle"},
      {"area": "benutzerverwaltung", "level": "sehen"},
      {"area": "rechnungen", "level": "sehen", "reach": "niederlassungen"},
      {"area": "lager", "level": "sehen", "reach": "firma"}
    ],
    "right_grants": [{"right": "protokoll", "reach": "niederlassungen"}, {"right": "export", "reach": "niederlassungen"},
                     {"right": "kasse_fuehren", "reach": "niederlassungen"}, {"right": "kasse"}],
    "create_grants": [{"kind": "orte", "reach": "firma"}, {"kind": "Orte"}],
    "own": {"company_id": "C", "branch_ids": ["B1"]},
    "helper": {}
  })");
  ASSERT_TRUE(a) << a.error().to_string();
  std::vector<Grant> grants = {{Area::Faelle, "bearbeiten", Reach::Alle},
                               {Area::Faelle, "bearbeiten", Reach::Alle},
                               {Area::Faelle, "sehen", Reach::Niederlassungen},
                               {Area::Rechnungen, "sehen", Reach::Firma},
                               {Area::Lager, "sehen", Reach::Alle}};
  EXPECT_EQ(a->grants, grants);
  std::vector<RightGrant> rights = {
      {Right::Protokoll, Reach::Alle}, {Right::Export, Reach::Firma}, {Right::KasseFuehren, Reach::Niederlassungen}};
  EXPECT_EQ(a->right_grants, rights);
  EXPECT_EQ(a->create_grants, std::vector<CreateGrant>{CreateGrant{}});
  EXPECT_EQ(a->own, (OwnPlaces{"C", {"B1"}, {}}));
  ASSERT_TRUE(a->helper);
  EXPECT_TRUE(a->helper->cases.empty());

  auto again = json::from_text<Access>(json::to_text(*a));
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *a);

  auto plain = json::from_text<Access>(R"({"helper":null})");
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, Access{});
  EXPECT_EQ(json::to_text(*plain),
            R"({"grants":[],"right_grants":[],"own":{"company_id":"","branch_ids":[],"firm_branch_ids":[]}})");

  for (std::string_view bad : {R"({"grants":[{"area":"faelle"}]})", R"({"grants":{}})",
                               R"({"right_grants":[{"reach":"alle"}]})", R"({"create_grants":[{}]})"}) {
    EXPECT_FALSE(json::from_text<Access>(bad)) << bad;
  }
}

TEST(RawVisibilityTest, UnknownAreasDropCasesStay) {
  auto v = json::from_text<Visibility>(R"({"areas":{"faelle":{"all":true},"nope":{}},"cases":null})");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->areas, (std::map<Area, PlaceSet>{{Area::Faelle, PlaceSet::everything()}}));
  EXPECT_FALSE(v->cases);
  auto with_cases = json::from_text<Visibility>(R"({"areas":{},"cases":["k2","k1","k2"]})");
  ASSERT_TRUE(with_cases);
  EXPECT_EQ(with_cases->cases, (std::set<std::string>{"k1", "k2"}));
  EXPECT_EQ(json::from_text<Visibility>(R"({"cases":[]})")->cases, std::set<std::string>{});
  EXPECT_FALSE(json::from_text<Visibility>(R"({"areas":{"faelle":{"all":"true"}}})"));

  PlaceSet s{{"C2", "C1"}, {"B"}, false};
  EXPECT_EQ(json::to_text(s), s.write_json());
}

}  // namespace
}  // namespace pelora::domain
