#include "store/cases/cremation_reads.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;
using testing::text_value;

using CremationReadsTest = CaseStoreTest;

TEST_F(CremationReadsTest, CandidatesAreCremationsWithoutUrnAndOpenTransfers) {
  const std::string feuer = text_value("feuer");
  const std::string none = R"({"type":"none"})";
  add_case("urn-missing", "2026-03-01T10:00:00Z", {{"funeral.kind", feuer}});
  add_case("urn-none", "2026-03-01T10:00:01Z", {{"funeral.kind", feuer}, {"cremation.urn_received_at", none}});
  add_case("capital", "2026-03-01T10:00:02Z", {{"funeral.kind", text_value("Feuer")}});
  add_case("spaced", "2026-03-01T10:00:03Z", {{"funeral.kind", R"({"value":"feuer","type":"text"})"}});
  add_case("transfer", "2026-03-01T10:00:04Z", {{"transfer.planned_at", none}});
  add_case("taken", "2026-03-01T10:00:05Z", {{"transfer.planned_at", none}, {"transfer.taken_over_at", none}});
  add_case("both", "2026-03-01T10:00:06Z", {{"funeral.kind", feuer}, {"transfer.planned_at", none}});
  add_case("archived", "2026-03-01T10:00:07Z", {{"funeral.kind", feuer}}, "archiv");
  add_case("trashed", "2026-03-01T10:00:08Z", {{"funeral.kind", feuer}});
  add_case("old", "2025-03-01T10:00:00Z", {{"funeral.kind", feuer}});
  exec("UPDATE cases SET trashed_at = 'x' WHERE id = 'trashed'");
  int reads = 0;
  const DefinitionReader counting =
      [&](std::string_view) -> std::expected<std::shared_ptr<const ProcessDefinition>, std::string> {
    ++reads;
    return std::make_shared<testing::TinyDefinition>();
  };
  auto got = cremation_candidates(store(), counting, kTenant, "2026-01-01T00:00:00Z");
  ASSERT_TRUE(got) << got.error().message();
  std::vector<std::string> ids;
  for (const auto& s : *got) ids.push_back(s.record.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"urn-missing", "transfer", "both"}));
  EXPECT_EQ(reads, 1) << "one definition version is loaded once";
}

TEST_F(CremationReadsTest, AnAushilfeIsOfferedWhileTheStoreClockDatesTheirWorkRecent) {
  add_staff("hans", "f1");
  exec("UPDATE staff SET helper = 1 WHERE id = 'hans'");
  add_case("c1", "2026-03-01T10:00:00Z", {{"funeral.kind", text_value("feuer")}});
  exec("INSERT INTO tasks (tenant_id, id, case_id, name, automation, status, idempotency_key, created_at, closed_at,"
       " assignee_ids) VALUES ('t1', 'k', 'c1', 'x', 'human_required', 'done', 'k', 'x', '2026-03-01T12:00:00Z',"
       " '[\"hans\"]')");
  const auto offered = [&] {
    auto got = cremation_candidates(store(), reader(), kTenant, "2026-01-01T00:00:00Z");
    EXPECT_TRUE(got && got->size() == 1);
    return got && got->size() == 1 ? got->front().step_candidates
                                   : std::map<std::string, std::vector<std::string>>{};
  };
  clock().set_now(time::Instant::from_unix(1'772'442'000));  // 2026-03-02T09:00:00Z
  EXPECT_EQ(offered().at("s1"), std::vector<std::string>{"hans"});
  clock().set_now(time::Instant::from_unix(1'772'701'200));  // 2026-03-05T09:00:00Z
  EXPECT_TRUE(offered().empty());
}

TEST_F(CremationReadsTest, RuleTasksDriversAndTrips) {
  add_case("c1");
  exec("INSERT INTO tasks (tenant_id, id, case_id, name, automation, status, idempotency_key, created_at, rule_id,"
       " delivery) VALUES ('t1', 'a', 'c1', 'x', 'human_required', 'completed', 'a', 'x', 'r1', NULL),"
       " ('t1', 'b', 'c1', 'x', 'human_required', 'open', 'b', 'x', 'r1', 'queued')");
  EXPECT_EQ(rule_task_state(store(), kTenant, "c1", "r1").value(),
            (RuleTaskState{"open", std::string("queued"), std::nullopt}));
  EXPECT_EQ(rule_task_state(store(), kTenant, "c1", "r2").value(), std::nullopt);
  EXPECT_EQ(driver_settings(store(), kTenant).value(), DriverSettings{});
  exec("INSERT INTO tenant_settings (tenant_id, driver_ids, driver_activity_id) VALUES ('t1', 'x', 'fahren')");
  EXPECT_EQ(driver_settings(store(), kTenant).value(), (DriverSettings{{}, std::string("fahren")}));
  exec("UPDATE tenant_settings SET driver_ids = '[\"anna\"]'");
  EXPECT_EQ(driver_settings(store(), kTenant).value().driver_ids, std::vector<std::string>{"anna"});
  exec("INSERT INTO appointments (tenant_id, id, at, minutes, created_at, trip_key, trip_state, removed_at) VALUES"
       " ('t1', 'early', '2026-03-02T08:00:00Z', 60, 'x', '2026-03-02#early', '{\"cases\":[\"c1\"]}', 'x'),"
       " ('t1', 'broken', '2026-03-03T08:00:00Z', 60, 'x', '2026-03-03', 'x', NULL),"
       " ('t1', 'before', '2026-03-01T08:00:00Z', 60, 'x', '2026-03-01#before', NULL, NULL)");
  EXPECT_EQ(trips_from(store(), kTenant, "2026-03-02").value(),
            (std::vector<TripRow>{{"2026-03-02", "early", true, TripState{{"c1"}, "", {}, {}}},
                                  {"2026-03-03", "broken", false, TripState{}}}));
}

}  // namespace
}  // namespace pelora::store
