#include "store/access/action_access.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using domain::Area;
using testing::CaseStoreTest;
using testing::ref_value;

class ActionAccessTest : public CaseStoreTest {
 protected:
  // A person of firm f1 with the given grants and the matching role levels.
  static Actor person(const std::vector<std::pair<Area, std::string>>& levels) {
    Actor a;
    a.id = "anna";
    a.rights.emplace();
    domain::Access access;
    access.own.company_id = "f1";
    access.own.firm_branch_ids = {"b1"};
    for (const auto& [area, level] : levels) {
      a.rights->levels[area] = level;
      access.grants.push_back({area, level, domain::Reach::Firma});
    }
    a.access = std::move(access);
    return a;
  }
  Result<std::optional<domain::Place>> check(const ActionFacts& f, const Actor& a) {
    return action_access(c(), kTenant, a.id, f, a);
  }
};

TEST_F(ActionAccessTest, RequirementsByKind) {
  struct Row {
    const char* kind;
    domain::Requirement need;
  };
  const Row rows[] = {
      {"finish_task", domain::Requirement::area(Area::Aufgaben, "eigene")},
      {"trash_case", domain::Requirement::right(domain::Right::FaelleLoeschen)},
      {"mark_deregistration", domain::Requirement::area(Area::Abmeldungen, "bearbeiten")},
      {"set_flow_seat", domain::Requirement::area(Area::TeamEinstellungen, "bearbeiten")},
      {"set_case_note", domain::Requirement::area(Area::Faelle, "bearbeiten")},
  };
  for (const Row& r : rows) EXPECT_EQ(action_requirement(r.kind), r.need) << r.kind;
}

TEST_F(ActionAccessTest, CasesSeenThroughCoolingAndMovesBetweenFirms) {
  add_case("c1", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b1")}});
  Actor system;
  EXPECT_EQ(check({"set_case_note", "c1"}, system).value(), std::nullopt);

  const Actor cooling = person({{Area::Kuehlung, "sehen"}});
  EXPECT_EQ(check({"update_case_data", "c1"}, cooling).value(), (domain::Place{"f1", "b1"}));
  EXPECT_EQ(check({"set_case_note", "c1"}, cooling).error(), unknown_case("c1"));

  const Actor editor = person({{Area::Faelle, "bearbeiten"}});
  domain::FieldValues move{{"case.branch", domain::FieldValue::ref("b2")}};
  EXPECT_EQ(check({"update_case_data", "c1", &move}, editor).error().code(), ErrorCode::Forbidden);
  domain::FieldValues stay{{"case.branch", domain::FieldValue::ref("b1")}};
  EXPECT_TRUE(check({"update_case_data", "c1", &stay}, editor));
  domain::FieldValues text{{"case.branch", domain::FieldValue::text("b2")}};
  EXPECT_EQ(check({"create_case", "new", &text}, editor).value(), domain::Place::company("f1"))
      << "a branch that is no reference leaves the first active firm";
  EXPECT_EQ(check({"create_case", "new", &move}, editor).error().code(), ErrorCode::Forbidden);
}

TEST_F(ActionAccessTest, TasksAndAppointmentsWithoutCase) {
  add_staff("anna", "f1", R"(["b1","b2"])");
  const Actor a = person({{Area::Aufgaben, "eigene"}, {Area::Kalender, "sehen"}});
  EXPECT_EQ(check({"add_task", std::nullopt, nullptr, std::nullopt, std::string("v1")}, a).value(), domain::Place{});
  EXPECT_EQ(check({"add_task"}, a).value(), domain::Place::company("f1")) << "several branches: only the firm";
  EXPECT_EQ(check({"finish_task", std::nullopt, nullptr, std::string("nope")}, a).value(), std::nullopt);
  exec("INSERT INTO tasks (tenant_id, id, name, automation, status, idempotency_key, created_at, branch_id,"
       " assignee_ids) VALUES ('t1', 'mine', 'x', 'human_required', 'open', 'k1', 'x', 'b2', '[\"anna\"]'),"
       " ('t1', 'theirs', 'x', 'human_required', 'open', 'k2', 'x', 'b2', '[]')");
  EXPECT_EQ(check({"finish_task", std::nullopt, nullptr, std::string("mine")}, a).value(), domain::Place{});
  EXPECT_EQ(check({"finish_task", std::nullopt, nullptr, std::string("theirs")}, a).error(), unknown_task("theirs"));
  exec("INSERT INTO appointments (tenant_id, id, at, minutes, created_at, branch_id) VALUES"
       " ('t1', 'ap', '2026-03-01T10:00:00Z', 30, 'x', 'b2')");
  ActionFacts edit{"edit_appointment"};
  edit.appointment_id = "ap";
  EXPECT_EQ(check(edit, a).error(), unknown_appointment("ap"));
  edit.appointment_id = "missing";
  EXPECT_EQ(check(edit, a).value(), std::nullopt);
}

}  // namespace
}  // namespace pelora::store
