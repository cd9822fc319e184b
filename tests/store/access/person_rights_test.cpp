#include "store/access/person_rights.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using domain::Area;
using testing::CaseStoreTest;

// 2026-03-02T09:00:00Z: Aushilfe work counts from 2026-03-01 on.
constexpr time::Instant kNow = time::Instant::from_unix(1'772'442'000);

TEST(HelperSince, TheUtcDateOneDayBefore) {
  for (auto [unix, date] : {std::pair{std::int64_t{1'772'442'000}, "2026-03-01"},
                            {1'772'409'600, "2026-03-01"},  // 2026-03-02T00:00:00Z
                            {1'772'495'999, "2026-03-01"},  // 2026-03-02T23:59:59Z
                            {43'200, "1969-12-31"}})
    EXPECT_EQ(helper_since(time::Instant::from_unix(unix)), date) << unix;
}

class PersonRightsTest : public CaseStoreTest {
 protected:
  void SetUp() override {
    CaseStoreTest::SetUp();
    clock().set_now(kNow);
  }
  void add_role(const std::string& id, const std::optional<std::string>& key, const std::string& levels,
                const std::string& reach = "{}", const std::string& rights = "[]") {
    exec("INSERT INTO roles (tenant_id, id, key, name, levels, rights, created_at, updated_at, reach)"
         " VALUES ('t1', ?1, ?2, ?1, ?3, ?4, 'x', 'x', ?5)",
         {id, key, levels, rights, reach});
  }
  void add_person(const std::string& id, const std::string& roles, const std::string& branches = "[]",
                  bool helper = false) {
    add_staff(id, "f1", branches);
    exec("UPDATE staff SET roles = ?2, helper = ?3 WHERE id = ?1", {id, roles, helper});
  }
  domain::Access access(const std::string& id) {
    auto a = person_access(t1(), id);
    EXPECT_TRUE(a && *a) << id;
    return a && *a ? **a : domain::Access{};
  }
  void add_task(const std::string& id, const std::optional<std::string>& case_id, const std::string& assignees,
                const std::optional<std::string>& closed_at) {
    if (case_id) add_case(*case_id);
    exec("INSERT INTO tasks (tenant_id, id, case_id, name, automation, status, idempotency_key, created_at,"
         " assignee_ids, closed_at) VALUES ('t1', ?1, ?2, 'A', 'human_required', 'open', ?1, 'x', ?3, ?4)",
         {id, case_id, assignees, closed_at});
  }
};

TEST_F(PersonRightsTest, GrantsComeFromTheRolesOfThePerson) {
  add_role("buero", std::nullopt, R"({"faelle":"bearbeiten","kalender":"sehen"})", R"({"faelle":"niederlassungen"})",
           R"(["export"])");
  add_role("fahrer", std::nullopt, R"({"faelle":"sehen","aufgaben":"alle"})");
  add_role("chef", std::string("inhaber"), "{}");
  add_role("kaputt", std::nullopt, "nicht json");
  add_person("anna", R"(["buero","fahrer","unbekannt","kaputt"])", R"(["b1"])");
  add_person("olga", R"(["chef"])");

  const domain::Access anna = access("anna");
  EXPECT_EQ(anna.own, (domain::OwnPlaces{"f1", {"b1"}, {"b1"}}));
  EXPECT_EQ(anna.grants, (std::vector<domain::Grant>{{Area::Faelle, "bearbeiten", domain::Reach::Niederlassungen},
                                                     {Area::Aufgaben, "eigene", domain::Reach::Alle},
                                                     {Area::Kalender, "sehen", domain::Reach::Alle},
                                                     {Area::Team, "eigene", domain::Reach::Alle},
                                                     {Area::Faelle, "sehen", domain::Reach::Alle},
                                                     {Area::Aufgaben, "alle", domain::Reach::Alle}}));
  EXPECT_EQ(anna.right_grants, (std::vector<domain::RightGrant>{{domain::Right::Export, domain::Reach::Alle}}));
  EXPECT_FALSE(anna.helper);

  domain::Access owner = domain::Access::full();
  owner.own = {"f1", {}, {"b1"}};
  EXPECT_EQ(access("olga"), owner);
  EXPECT_EQ(person_access(t1(), "nobody").value(), std::nullopt);
}

TEST_F(PersonRightsTest, AnAushilfeSeesTheCasesOfRecentWork) {
  add_role("chef", std::string("inhaber"), "{}");
  add_person("hans", R"(["chef"])", "[]", true);
  add_task("open", "c-open", R"(["hans"])", std::nullopt);
  add_task("yesterday", "c-yesterday", R"(["x","hans"])", "2026-03-01T07:00:00Z");
  add_task("older", "c-older", R"(["hans"])", "2026-02-28T23:59:59Z");
  add_task("other", "c-other", R"(["grete"])", std::nullopt);
  add_task("free", std::nullopt, R"(["hans"])", std::nullopt);
  exec("INSERT INTO appointments (tenant_id, id, case_id, at, minutes, staff, created_at, removed_at) VALUES"
       " ('t1', 'a1', 'c-ahead', '2026-03-01T00:00:00Z', 30, '[\"hans\"]', 'x', NULL),"
       " ('t1', 'a2', 'c-past', '2026-02-28T10:00:00Z', 30, '[\"hans\"]', 'x', NULL),"
       " ('t1', 'a3', 'c-cancelled', '2026-03-05T10:00:00Z', 30, '[\"hans\"]', 'x', 'x'),"
       " ('t1', 'a4', '', '2026-03-05T10:00:00Z', 30, '[\"hans\"]', 'x', NULL)");
  const domain::Access hans = access("hans");
  ASSERT_TRUE(hans.helper) << "an Aushilfe's roles do not count";
  EXPECT_EQ(hans.helper->cases, (std::set<std::string>{"c-ahead", "c-open", "c-yesterday"}));
  EXPECT_EQ(hans.grants.front(), (domain::Grant{Area::Faelle, "sehen", domain::Reach::Firma}));
}

TEST_F(PersonRightsTest, PeopleSeeingACase) {
  add_role("nord", std::nullopt, R"({"faelle":"sehen"})", R"({"faelle":"niederlassungen"})");
  add_role("ohne", std::nullopt, R"({"kalender":"sehen"})");
  add_role("alle", std::nullopt, R"({"faelle":"sehen"})");
  add_person("anna", R"(["nord"])", R"(["b1"])");
  add_person("bert", R"(["ohne"])");
  add_person("cora", R"(["alle"])");
  add_person("dora", R"(["nord"])", R"(["b9"])");
  add_person("hans", "[]", "[]", true);
  add_task("t", "c1", R"(["hans"])", std::nullopt);
  const domain::Place b1{std::string("f1"), std::string("b1")};
  EXPECT_EQ(people_seeing_case(t1(), "c1", b1).value(),
            (std::vector<std::string>{"anna", "cora", "hans"}));
  EXPECT_EQ(people_seeing_case(t1(), "c2", b1).value(), (std::vector<std::string>{"anna", "cora"}));
}

}  // namespace
}  // namespace pelora::store
