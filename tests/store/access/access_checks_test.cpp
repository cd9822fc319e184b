#include "store/access/access_checks.hpp"

#include <gtest/gtest.h>

#include "store/access/row_filter.hpp"
#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using domain::Area;
using testing::CaseStoreTest;
using testing::ref_value;
using testing::text_value;

using AccessChecksTest = CaseStoreTest;

TEST_F(AccessChecksTest, PlaceOfACaseFromItsBranchFieldAndFixedFirm) {
  struct Case {
    const char* name;
    std::optional<std::string> branch_json;
    std::optional<std::string> fixed_company;
    domain::Place expected;
  };
  const Case cases[] = {
      {"no branch field", std::nullopt, std::nullopt, {"f1", std::nullopt}},
      {"text value", text_value("b2"), std::nullopt, {"f1", std::nullopt}},
      {"invalid json", std::string("{nope"), std::nullopt, {"f1", std::nullopt}},
      {"branch ref", ref_value("b2"), std::nullopt, {"f2", "b2"}},
      {"fixed firm wins", ref_value("b2"), std::string("f1"), {"f1", "b2"}},
      {"deleted fixed firm", ref_value("b2"), std::string("gone"), {"f2", "b2"}},
  };
  int n = 0;
  for (const Case& k : cases) {
    const std::string id = "c" + std::to_string(++n);
    add_case(id);
    if (k.branch_json) set_field(id, "case.branch", *k.branch_json);
    exec("UPDATE cases SET fixed_company_id = ?1 WHERE id = ?2", {k.fixed_company, id});
    auto place = case_branch(c(), kTenant, id);
    ASSERT_TRUE(place) << k.name;
    ASSERT_TRUE(place->has_value()) << k.name;
    EXPECT_EQ(**place, k.expected) << k.name;
  }
  EXPECT_EQ(case_branch(c(), kTenant, "missing").value(), std::nullopt);
  // The first active firm is the fallback; without any firm there is none.
  exec("UPDATE companies SET deactivated_at = '2026-01-02T00:00:00Z' WHERE id = 'f1'");
  EXPECT_EQ(case_branch(c(), kTenant, "c1").value(), (domain::Place{"f2", std::nullopt}));
  exec("DELETE FROM branches");
  exec("DELETE FROM companies");
  EXPECT_EQ(case_branch(c(), kTenant, "c1").value(), (domain::Place{std::nullopt, std::nullopt}));
}

TEST_F(AccessChecksTest, ActorEnsure) {
  const auto edit = domain::Requirement::area(Area::Faelle, "bearbeiten");
  domain::Rights editor;
  editor.levels[Area::Faelle] = "bearbeiten";
  domain::Rights viewer;
  viewer.levels[Area::Faelle] = "sehen";
  domain::Access in_f1;
  in_f1.own.company_id = "f1";
  in_f1.grants.push_back({Area::Faelle, "bearbeiten", domain::Reach::Firma});

  Actor system;
  EXPECT_TRUE(system.ensure(edit));
  Actor by_role{editor, in_f1, std::nullopt, std::nullopt, std::nullopt, "p", "P"};
  EXPECT_TRUE(by_role.ensure(edit)) << "no place: role rights alone";
  by_role.place = domain::Place::company("f2");
  auto refused = by_role.ensure(edit);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code(), ErrorCode::Forbidden);
  EXPECT_EQ(refused.error().message(), "Keine Berechtigung: " + domain::rights::describe_grant(edit));
  by_role.place = domain::Place::company("f1");
  EXPECT_TRUE(by_role.ensure(edit));
  Actor weak{viewer, in_f1, std::nullopt, domain::Place::company("f1"), std::nullopt, "p", "P"};
  EXPECT_FALSE(weak.ensure(edit)) << "grants alone are not enough without the role level";
}

TEST_F(AccessChecksTest, StaffScopeAndPlaces) {
  add_staff("one", "f1", R"(["b2"])");
  add_staff("two", "f1", R"(["b1","b2"])");
  add_staff("none", "f2", "[]");
  add_staff("bad", "f2", "not json");
  EXPECT_EQ(own_place(c(), kTenant, "one").value(), (domain::Place{"f2", "b2"}));
  EXPECT_EQ(own_place(c(), kTenant, "two").value(), domain::Place::company("f1"));
  EXPECT_EQ(staff_places(c(), kTenant, "two").value(),
            (std::vector<domain::Place>{{"f1", "b1"}, {"f2", "b2"}}));
  EXPECT_EQ(staff_places(c(), kTenant, "none").value(), std::vector<domain::Place>{domain::Place::company("f2")});
  EXPECT_EQ(staff_places(c(), kTenant, "bad").value(), std::vector<domain::Place>{domain::Place::company("f2")});
  EXPECT_TRUE(staff_places(c(), kTenant, "nobody").value().empty());
}

TEST_F(AccessChecksTest, OwnTaskIsOnTheEmptyPlaceOnlyWithoutVisibility) {
  exec("INSERT INTO tasks (tenant_id, id, name, automation, status, idempotency_key, created_at, branch_id)"
       " VALUES ('t1', 'k1', 'x', 'human_required', 'open', 'k1', '2026-01-01T00:00:00Z', 'b2')");
  const TaskPlaceFacts task{"k1", {"anna"}};
  EXPECT_EQ(task_place(c(), kTenant, task, std::string("anna"), false).value(), domain::Place{});
  EXPECT_EQ(task_place(c(), kTenant, task, std::string("anna"), true).value(), (domain::Place{"f2", "b2"}));
  EXPECT_EQ(task_place(c(), kTenant, task, std::string("bert"), false).value(), (domain::Place{"f2", "b2"}));
}

TEST_F(AccessChecksTest, CaseAccessHidesWhatThePersonMayNotSee) {
  add_case("mine", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b1")}});
  add_case("other", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b2")}});
  EXPECT_TRUE(check_case_access(t1(), "other")) << "no access set: unrestricted";

  sign_in_firm("anna", {{Area::Faelle, "sehen"}});
  EXPECT_TRUE(check_case_access(t1(), "mine"));
  for (const char* id : {"other", "missing"}) {
    auto r = check_case_access(t1(), id);
    ASSERT_FALSE(r) << id;
    EXPECT_EQ(r.error(), unknown_case(id)) << id;
  }
  EXPECT_TRUE(case_visible(c(), kTenant, grant_sets_of(store()), "mine").value());
  EXPECT_FALSE(case_visible(c(), kTenant, grant_sets_of(store()), "other").value());

  sign_in_firm("kim", {{Area::Kuehlung, "sehen"}});
  EXPECT_FALSE(check_case_access(t1(), "mine"));
  EXPECT_TRUE(check_case_access(t1(), "mine", {Area::Faelle, Area::Kuehlung}));

  sign_in_firm("hans", {{Area::Faelle, "sehen"}}, std::set<std::string>{"other"});
  EXPECT_FALSE(check_case_access(t1(), "mine")) << "a listed-cases set admits only its cases";
}

TEST_F(AccessChecksTest, RowFilterAdmits) {
  RowFilter f;
  f.row_company = {{"own", "f1"}, {"unknown-firm", "gone"}};
  f.row_branch = {{"unknown-firm", "b2"}, {"branch", "b1"}};
  f.branch_company = {{"b1", "f1"}, {"b2", "f2"}};
  f.known_companies = {"f1", "f2"};
  EXPECT_TRUE(f.admits("anything")) << "no scopes, no id sets";
  EXPECT_EQ(f.place_of("unknown-firm"), (domain::Place{"f2", "b2"}));

  domain::PlaceSet f1_only;
  f1_only.firms = {"f1"};
  f.scopes = {f1_only};
  EXPECT_TRUE(f.admits("own"));
  EXPECT_FALSE(f.admits("unknown-firm"));
  EXPECT_TRUE(f.admits("unplaced"));
  f.scopes.push_back(std::nullopt);
  EXPECT_FALSE(f.admits("own")) << "an absent scope refuses every row";
  f.scopes = {f1_only};
  f.id_sets.push_back({});
  EXPECT_FALSE(f.admits("own")) << "an empty id set refuses every row";
  f.id_sets.back() = {"own"};
  EXPECT_TRUE(f.admits("own"));
}

}  // namespace
}  // namespace pelora::store
