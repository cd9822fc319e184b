#include "store/cases/case_view.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;
using testing::ref_value;
using testing::StatementCounter;
using testing::text_value;

using CaseViewTest = CaseStoreTest;

TEST_F(CaseViewTest, LoadsEverythingOfACase) {
  add_staff("anna", "f1");
  add_case("c1", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b2")}, {"deceased.last_name", text_value("M")}});
  exec("INSERT INTO case_step_states (tenant_id, case_id, step_id, state, updated_at, assignee_ids)"
       " VALUES ('t1', 'c1', 's1', 'ready', 'x', '[\"anna\"]'), ('t1', 'c1', 's2', 'inactive', 'x', NULL)");
  exec("INSERT INTO tasks (tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at)"
       " VALUES ('t1', 'k1', 'c1', 's1', 'Aufgabe', 'human_required', 'open', 'k1', '2026-03-01T10:00:00Z')");
  exec("INSERT INTO documents (tenant_id, id, case_id, document_id, template, values_json, idempotency_key,"
       " created_at) VALUES ('t1', 'v1', 'c1', 'd', 'L1', '{}', 'v1', 'x'), ('t1', 'v2', 'c1', 'd', 'L1', '{}', 'v2',"
       " 'x')");
  exec("INSERT INTO layouts (tenant_id, id, name, origin, updated_at) VALUES ('t1', 'L1', 'Brief', 'copy', 'x')");
  exec("INSERT INTO case_choices (tenant_id, case_id, choice_id, step_id, made_at) VALUES ('t1','c1','ch','s1','x')");
  exec("INSERT INTO refused_cases (tenant_id, case_id, refused_at) VALUES ('t1', 'c1', 'x')");

  StatementCounter counter(c());
  auto v = case_view(store(), reader(), kTenant, "c1");
  ASSERT_TRUE(v) << v.error().message();
  EXPECT_LE(counter.count(), 18);
  EXPECT_EQ(v->record.fields.size(), 2u);
  EXPECT_EQ(v->definition.active_version, 1u);
  EXPECT_EQ(v->steps, (std::vector<std::string>{"s1", "s2"}));
  EXPECT_EQ(v->branch_id, "b2");
  EXPECT_EQ(v->branch_name, "Filiale b2");
  EXPECT_EQ(v->company_id, "f2");
  EXPECT_EQ(v->documents.size(), 2u);
  ASSERT_EQ(v->layouts.size(), 1u) << "a layout used twice is listed once";
  EXPECT_EQ(v->layouts[0].bound_paths, std::nullopt);
  EXPECT_EQ(v->step_assignees, (std::map<std::string, std::vector<std::string>>{{"s1", {"anna"}}}));
  EXPECT_EQ(v->step_states.at("s2"), "inactive");
  ASSERT_EQ(v->tasks.size(), 1u);
  EXPECT_EQ(v->tasks[0].assignee_ids, std::vector<std::string>{});
  EXPECT_EQ(v->choices.size(), 1u);
  EXPECT_TRUE(v->refused);
}

TEST_F(CaseViewTest, DeletedBranchAndNoFirm) {
  add_case("c1", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("gone")}});
  exec("DELETE FROM branches");
  exec("DELETE FROM companies");
  auto v = case_view(store(), reader(), kTenant, "c1");
  ASSERT_TRUE(v) << v.error().message();
  EXPECT_EQ(v->branch_id, "gone");
  EXPECT_EQ(v->branch_name, std::nullopt);
  EXPECT_EQ(v->company_id, "");
  EXPECT_TRUE(v->tasks.empty());
  EXPECT_TRUE(v->conflicts.empty());
  EXPECT_TRUE(v->step_assignees.empty());
  EXPECT_FALSE(v->refused);
}

TEST_F(CaseViewTest, CoolingStaffSeeTheCaseOnlyThroughTheCoolingView) {
  add_case("c1", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b1")}});
  sign_in_firm("kim", {{domain::Area::Kuehlung, "sehen"}});
  EXPECT_EQ(case_view(store(), reader(), kTenant, "c1").error(), unknown_case("c1"));
  EXPECT_TRUE(case_view_with_cooling(store(), reader(), kTenant, "c1"));
  EXPECT_EQ(case_view(store(), reader(), kTenant, "nope").error(), unknown_case("nope"));
}

TEST_F(CaseViewTest, OnlyPeopleWhoSeeTheCaseAreOffered) {
  exec("INSERT INTO roles (tenant_id, id, name, levels, rights, created_at, updated_at, reach) VALUES"
       " ('t1', 'firma', 'Firma', '{\"faelle\":\"sehen\"}', '[]', 'x', 'x', '{\"faelle\":\"firma\"}'),"
       " ('t1', 'kalender', 'Kalender', '{\"kalender\":\"sehen\"}', '[]', 'x', 'x', '{}')");
  add_staff("anna", "f1");
  add_staff("bert", "f1");
  add_staff("cora", "f2");
  exec("UPDATE staff SET roles = '[\"firma\"]' WHERE id IN ('anna', 'cora')");
  exec("UPDATE staff SET roles = '[\"kalender\"]' WHERE id = 'bert'");
  add_case("c1", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b1")}});
  auto v = case_view(store(), reader(), kTenant, "c1");
  ASSERT_TRUE(v) << v.error().message();
  using People = std::map<std::string, std::vector<std::string>>;
  EXPECT_EQ(v->step_candidates, (People{{"s1", {"anna"}}, {"s2", {"anna"}}}));
}

TEST_F(CaseViewTest, AnAushilfeIsOfferedWhileTheStoreClockDatesTheirWorkRecent) {
  add_staff("hans", "f1");
  exec("UPDATE staff SET helper = 1 WHERE id = 'hans'");
  add_case("c1", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b1")}});
  exec("INSERT INTO appointments (tenant_id, id, case_id, at, minutes, staff, created_at)"
       " VALUES ('t1', 'a1', 'c1', '2026-03-01T10:00:00Z', 30, '[\"hans\"]', 'x')");
  using People = std::map<std::string, std::vector<std::string>>;
  clock().set_now(time::Instant::from_unix(1'772'442'000));  // 2026-03-02T09:00:00Z
  EXPECT_EQ(case_view(store(), reader(), kTenant, "c1").value().step_candidates,
            (People{{"s1", {"hans"}}, {"s2", {"hans"}}}));
  clock().set_now(time::Instant::from_unix(1'772'701'200));  // 2026-03-05T09:00:00Z
  EXPECT_EQ(case_view(store(), reader(), kTenant, "c1").value().step_candidates, People{});
}

TEST_F(CaseViewTest, TheFirmOfACase) {
  add_case("c1");
  add_company("f3", 2, false);
  exec("UPDATE companies SET position = 5 WHERE id = 'f1'");
  const std::optional<std::string> b1("b1"), none;
  EXPECT_EQ(company_of_case(t1(), "c1", none).value(), "f2") << "the first active firm";
  EXPECT_EQ(company_of_case(t1(), "c1", b1).value(), "f1") << "the branch's firm";
  exec("UPDATE cases SET fixed_company_id = 'f3' WHERE id = 'c1'");
  EXPECT_EQ(company_of_case(t1(), "c1", b1).value(), "f3") << "the fixed firm, even inactive";
  exec("UPDATE cases SET fixed_company_id = 'gone' WHERE id = 'c1'");
  EXPECT_EQ(company_of_case(t1(), "c1", std::optional<std::string>("b9")).value(), "f2");
  exec("DELETE FROM companies");
  EXPECT_EQ(company_of_case(t1(), "c1", none).error(), Error::make<ErrorCode::UnknownCompany>(""));
}

TEST_F(CaseViewTest, DefinitionThatCannotBeRead) {
  add_case("c1");
  exec("UPDATE workflow_definitions SET json = 'garbage' WHERE id = 'sterbefall'");
  EXPECT_EQ(case_view(store(), reader(), kTenant, "c1").error().code(), ErrorCode::DefinitionInvalid);
  auto unread = case_view(store(), nullptr, kTenant, "c1");
  ASSERT_FALSE(unread);
  EXPECT_EQ(unread.error().message(), "invalid definition: process definitions cannot be read: no definition reader");
}

}  // namespace
}  // namespace pelora::store
