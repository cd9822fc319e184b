#include "store/sight/sight_reads.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store::sight {
namespace {

using Texts = std::vector<std::string>;

class SightReads : public testing::SuiteStore {
 protected:
  static void SetUpTestSuite() {
    testing::SuiteStore::SetUpTestSuite();
    auto seeded = execute_script(
        c(),
        "INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, clock, created_at, "
        "updated_at) VALUES ('t1', 'c1', 'sterbefall', 1, 1, 0, 'x', 'x'), ('t1', 'c2', 'sterbefall', 1, 1, 0, "
        "'x', 'x'), ('t1', 'x1', 'sterbefall', 1, 1, 0, 'x', 'x');"
        "INSERT INTO tasks (tenant_id, id, case_id, name, automation, status, idempotency_key, created_at, "
        "subject_kind, branch_id, company_id, assignee_ids, request_person) VALUES "
        "('t1', 'k1', NULL, 'a', 'manual', 'open', 'i1', 'x', 'none', 'b1', 'f1', '[\"p1\",\"p2\"]', NULL), "
        "('t1', 'k2', NULL, 'a', 'manual', 'open', 'i2', 'x', 'none', NULL, NULL, 'kaputt', 'p3'), "
        "('t1', 'k3', NULL, 'a', 'manual', 'open', 'i3', 'x', 'invoice', NULL, 'f2', '[\"p1\"]', NULL), "
        "('t1', 'k4', 'c1', 'a', 'manual', 'open', 'i4', 'x', 'case', NULL, NULL, '[\"p1\"]', NULL);"
        "INSERT INTO appointments (tenant_id, id, case_id, at, minutes, created_at, staff) VALUES "
        "('t1', 'x1', '', 'x', 30, 'x', '[\"p1\"]'), ('t1', 'a2', 'c1', 'x', 30, 'x', '[]');"
        "INSERT INTO masked_marks (tenant_id, id, kind, marks_json) VALUES ('t1', 'x1', 'case', '{}'), "
        "('t1', 'm9', 'appointment', '{}');"
        "INSERT INTO deregistrations (tenant_id, id, case_id, place_id, created_at, created_by) VALUES "
        "('t1', 'd1', 'c1', 'p', 'x', 'u'), ('t1', 'd2', 'c1', 'p', 'x', 'u'), ('t1', 'd3', 'c2', 'p', 'x', 'u');"
        "INSERT INTO refused_cases (tenant_id, case_id, refused_at) VALUES ('t1', 'c2', 'x');"
        "INSERT INTO absences (tenant_id, id, staff_id, kind, from_date, to_date, state, deputy_id, waiting_for, "
        "requested_by, requested_at, decided_by, note) VALUES "
        "('t1', 'plain', 's1', 'abwesend', 'd', 'd', 'genehmigt', NULL, NULL, '', 'x', NULL, NULL), "
        "('t1', 'kind', 's2', 'urlaub', 'd', 'd', 'genehmigt', NULL, NULL, '', 'x', NULL, NULL), "
        "('t1', 'note', 's3', 'abwesend', 'd', 'd', 'genehmigt', NULL, NULL, '', 'x', NULL, 'n'), "
        "('t1', 'asked', 's4', 'abwesend', 'd', 'd', 'beantragt', NULL, NULL, 's4', 'x', NULL, NULL), "
        "('t1', 'wait', 's5', 'abwesend', 'd', 'd', 'beantragt', NULL, 'p1', '', 'x', NULL, NULL), "
        "('t1', 'gone', 's6', 'abwesend', 'd', 'd', 'zurueckgenommen', NULL, NULL, '', 'x', NULL, NULL), "
        "('t1', 'dep', 'p1', 'abwesend', 'd', 'd', 'genehmigt', 's9', NULL, '', 'x', NULL, NULL);"
        "INSERT INTO customers (tenant_id, id, name, name_key, created_at, company_ids) VALUES "
        "('t1', 'k1', 'A', 'a', 'x', '[\"f2\"]');");
    ASSERT_TRUE(seeded) << seeded.error().debug();
  }
};

TEST_F(SightReads, FreeTasksReadAnUnreadableAssigneeListAsNobody) {
  auto tasks = free_tasks(store(), "t1");
  ASSERT_TRUE(tasks) << tasks.error().debug();
  ASSERT_EQ(tasks->size(), 3u);
  EXPECT_EQ((*tasks)[0], (FreeTask{"k1", "none", std::nullopt, "b1", "f1", {"p1", "p2"}, false}));
  EXPECT_EQ((*tasks)[1], (FreeTask{"k2", "none", std::nullopt, std::nullopt, std::nullopt, {}, true}));
  EXPECT_EQ((*tasks)[2].id, "k3");
  EXPECT_EQ(free_task_with_request(store(), "t1"), true);
}

TEST_F(SightReads, OwnFreeTasksLeaveOutInvoicesAndOthersTasks) {
  EXPECT_EQ(own_free_tasks(store(), "t1", "p1"), (std::vector<BranchAndFirm>{{"b1", "f1"}}));
  EXPECT_EQ(own_free_tasks(store(), "t1", "p3"), std::vector<BranchAndFirm>{});
}

TEST_F(SightReads, OnlyAbsencesWithMoreThanAPlainAbsenceHaveDetails) {
  auto absences = absences_with_details(store(), "t1");
  ASSERT_TRUE(absences) << absences.error().debug();
  Texts ids;
  for (const auto& a : *absences) ids.push_back(a.id);
  EXPECT_EQ(ids, (Texts{"asked", "dep", "gone", "kind", "note", "wait"}));
  // Involving p1: the deputy row (p1 absent) and the one waiting for p1
  // carries no detail of its own, so only the first counts.
  EXPECT_EQ(absences_involving(store(), "t1", "p1"), (Texts{"p1"}));
}

TEST_F(SightReads, RefusedCasesHaveNoDeregistrationsAndHeldIdsAreListedOnce) {
  EXPECT_EQ(cases_with_deregistrations(store(), "t1"), (Texts{"c1"}));
  EXPECT_EQ(any_deregistration(store(), "t1"), true);
  EXPECT_EQ(ids_held(store(), "t1"), (Texts{"c1", "c2", "m9", "x1"}));
  EXPECT_EQ(free_appointments(store(), "t1"),
            (std::vector<FreeAppointment>{{"x1", std::nullopt, std::nullopt, "[\"p1\"]"}}));
  EXPECT_EQ(customers_by_firms(store(), "t1"), (std::vector<IdAndFirm>{{"k1", "[\"f2\"]"}}));
}

TEST_F(SightReads, AnotherTenantIsRefused) {
  auto r = free_tasks(store(), "t2");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().code(), ErrorCode::TenantMismatch);
}

}  // namespace
}  // namespace pelora::store::sight
