#include "store/cases/case_list.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using domain::Area;
using testing::CaseStoreTest;
using testing::ref_value;
using testing::StatementCounter;
using testing::text_value;

class CaseListTest : public CaseStoreTest {
 protected:
  void SetUp() override {
    CaseStoreTest::SetUp();
    add_case("a", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b1")}, {"deceased.last_name", text_value("A")}});
    add_case("b", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b2")}});
    add_case("old", "2026-01-01T10:00:00Z");
    add_case("trash", "2026-03-02T10:00:00Z");
    add_case("arch", "2026-03-03T10:00:00Z", {}, "archiv");
    exec("UPDATE cases SET trashed_at = 'x' WHERE id = 'trash'");
    exec("INSERT INTO tasks (tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at)"
         " VALUES ('t1', 'k1', 'a', 's1', 'x', 'human_required', 'open', 'k1', 'x'),"
         " ('t1', 'k2', 'a', NULL, 'x', 'human_required', 'open', 'k2', 'x'),"
         " ('t1', 'k3', 'a', 's2', 'x', 'human_required', 'completed', 'k3', 'x')");
    exec("INSERT INTO case_step_states (tenant_id, case_id, step_id, state, updated_at)"
         " VALUES ('t1', 'a', 's1', 'ready', 'x')");
  }
  std::vector<std::string> ids(const Result<std::vector<CaseRow>>& rows) {
    EXPECT_TRUE(rows) << rows.error().message();
    std::vector<std::string> out;
    if (rows)
      for (const auto& r : *rows) out.push_back(r.id);
    return out;
  }
};

TEST_F(CaseListTest, FiltersAndOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ids(case_list_with_counts(store(), kTenant)), (V{"b", "a", "old"}));
  EXPECT_EQ(ids(trashed_case_rows(store(), kTenant)), (V{"trash"}));
  EXPECT_EQ(ids(archived_case_rows(store(), kTenant)), (V{"arch"}));
  EXPECT_EQ(ids(searchable_case_rows(store(), kTenant)), (V{"arch", "b", "a", "old"}));
}

TEST_F(CaseListTest, CountsSummaryAndStepStates) {
  auto with = case_list_with_counts(store(), kTenant);
  ASSERT_TRUE(with);
  const CaseRow& a = (*with)[1];
  EXPECT_EQ(a.open_step_tasks, 1);
  EXPECT_EQ(a.summary.size(), 2u);
  EXPECT_EQ(a.step_states.at("s1"), "ready");
  auto without = active_case_rows(store(), kTenant);
  ASSERT_TRUE(without);
  EXPECT_EQ((*without)[1].open_step_tasks, 0);
  EXPECT_TRUE((*without)[0].step_states.empty());

  exec("INSERT INTO case_step_states (tenant_id, case_id, step_id, state, updated_at)"
       " VALUES ('t1', 'b', 's2', 'done', 'x'), ('t1', 'a', 's2', 'inactive', 'x')");
  using States = std::map<std::string, std::map<std::string, std::string>, std::less<>>;
  EXPECT_EQ(all_step_states(c(), kTenant).value(),
            (States{{"a", {{"s1", "ready"}, {"s2", "inactive"}}}, {"b", {{"s2", "done"}}}}));
}

TEST_F(CaseListTest, ThreeStatementsWhateverTheNumberOfCases) {
  StatementCounter counter(c());
  ASSERT_TRUE(case_list_with_counts(store(), kTenant));
  const int few = counter.count();
  EXPECT_EQ(few, 4) << "the tenant guard and three reads";
  for (int i = 0; i < 50; ++i) add_case("n" + std::to_string(i), "2026-02-01T00:00:00Z", {{"x", text_value("y")}});
  counter.reset();
  ASSERT_TRUE(case_list_with_counts(store(), kTenant));
  EXPECT_EQ(counter.count(), few);
  // A restricted person adds the filter's reads, still independent of the cases.
  sign_in_firm("anna", {{Area::Faelle, "sehen"}});
  counter.reset();
  ASSERT_TRUE(case_list_with_counts(store(), kTenant));
  const int restricted = counter.count();
  add_case("more", "2026-02-01T00:00:00Z");
  counter.reset();
  ASSERT_TRUE(case_list_with_counts(store(), kTenant));
  EXPECT_EQ(counter.count(), restricted);
}

TEST_F(CaseListTest, RestrictedListsAndCoolingBoard) {
  using V = std::vector<std::string>;
  EXPECT_TRUE(cooling_only_cases(store(), kTenant).value().empty()) << "unrestricted sees all through faelle";
  sign_in_firm("anna", {{Area::Faelle, "sehen"}});
  // "old" has no branch: it belongs to the first active firm only through its
  // own place, which the filter does not compute; unplaced rows pass.
  EXPECT_EQ(ids(case_list_with_counts(store(), kTenant)), (V{"a", "old"}));
  auto values = case_field_values(store(), kTenant, {"case.branch"});
  ASSERT_TRUE(values);
  EXPECT_EQ(values->size(), 1u);
  EXPECT_TRUE(values->contains("a"));
  EXPECT_TRUE(case_field_values(store(), kTenant, {}).value().empty());

  domain::Access a;
  a.own.company_id = "f1";
  a.grants.push_back({Area::Faelle, "sehen", domain::Reach::Firma});
  a.grants.push_back({Area::Kuehlung, "sehen", domain::Reach::Alle});
  store().sign_in(SignedInPerson{"kim", "Kim"}, std::move(a));
  EXPECT_EQ(ids(cooling_only_cases(store(), kTenant)), (V{"b"}));
}

}  // namespace
}  // namespace pelora::store
