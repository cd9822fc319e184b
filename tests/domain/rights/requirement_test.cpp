#include "domain/rights/requirement.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

TEST(RequirementParse, AcceptsExactlyTheTextForms) {
  struct Case {
    std::string_view text;
    std::optional<Requirement> expected;
  };
  const Case cases[] = {
      {"faelle:bearbeiten", Requirement::area(Area::Faelle, "bearbeiten")},
      {"team:alle", Requirement::area(Area::Team, "alle")},
      {"team_einstellungen:sehen", Requirement::area(Area::TeamEinstellungen, "sehen")},
      {"right:export", Requirement::right(Right::Export)},
      {"create:orte", Requirement::create()},
      {"faelle:einrichten", std::nullopt},
      {"Faelle:bearbeiten", std::nullopt},
      {"faelle", std::nullopt},
      {"faelle: bearbeiten", std::nullopt},
      {"team:sehen", std::nullopt},
      {"right:Export", std::nullopt},
      {"right:", std::nullopt},
      {"create:Orte", std::nullopt},
      {"kalender:sehen:mehr", std::nullopt},
      {"benutzerverwaltung:sehen", std::nullopt},
      {"abc:sehen", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Requirement::parse(c.text), c.expected) << c.text;
}

TEST(RequirementDescribe, GermanTexts) {
  struct Case {
    Requirement req;
    std::string_view expected;
  };
  const Case cases[] = {
      {Requirement::everyone(), "Jede angemeldete Person"},
      {Requirement::area(Area::Faelle, "bearbeiten"), "Sterbefälle bearbeiten"},
      {Requirement::area(Area::Aufgaben, "eigene"), "Aufgaben nur eigene"},
      {Requirement::area(Area::Lager, "kein"), "Lager kein Zugriff"},
      {Requirement::area(Area::Team, "eigene"), "Team nur eigene"},
      {Requirement::area(Area::Team, "alle"), "Team sehen"},
      {Requirement::area(Area::Faelle, "einrichten"), "Sterbefälle"},
      {Requirement::area(Area::OnlinePlanner, "sehen"), "VizedoZereza sehen"},
      {Requirement::right(Right::FaelleLoeschen), "Sterbefälle löschen"},
      {Requirement::create(), "Orte aus Auswahllisten anlegen"},
      {Requirement::any({Requirement::right(Right::KasseFuehren), Requirement::area(Area::Rechnungen, "bearbeiten")}),
       "Kasse führen oder Rechnungen bearbeiten"},
      {Requirement::any({}), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(rights::describe_grant(c.req), c.expected);
}

TEST(RequirementBuild, LevelTextOutlivesTheCallersString) {
  std::string level = "sehen";
  Requirement r = Requirement::area(Area::Kalender, level);
  level = "xxxxx";
  EXPECT_EQ(r, Requirement::area(Area::Kalender, "sehen"));
}

}  // namespace
}  // namespace pelora::domain
