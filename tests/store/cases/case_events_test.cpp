#include "store/cases/case_events.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;
using testing::ref_value;

using CaseEventsTest = CaseStoreTest;

TEST_F(CaseEventsTest, HistoryInSequenceAndTheCreation) {
  add_case("c1", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b2")}});
  add_case("empty");
  add_event("c1", 5, "task_assigned", R"({"step":"s1"})", "2026-03-02T00:00:00Z");
  add_event("c1", 1, "case_created", R"({})", "2026-03-01T00:00:00Z", std::string("2026-02-28T00:00:00Z"));
  add_event("c1", 2, "case_created", R"({"again":true})", "2026-01-01T00:00:00Z");
  auto events = case_events(store(), kTenant, "c1");
  ASSERT_TRUE(events) << events.error().message();
  ASSERT_EQ(events->size(), 3u);
  EXPECT_EQ((*events)[0].kind, "task_assigned");
  EXPECT_EQ((*events)[0].payload.find("step")->as_string(), "s1");
  EXPECT_EQ((*events)[0].device_name, std::nullopt);
  EXPECT_EQ((*events)[1].device_time, "2026-02-28T00:00:00Z");
  auto created = case_created_event(store(), kTenant, "c1");
  ASSERT_TRUE(created);
  ASSERT_TRUE(created->has_value());
  EXPECT_EQ((*created)->seq, (*events)[1].seq);

  EXPECT_TRUE(case_events(store(), kTenant, "empty").value().empty());
  EXPECT_EQ(case_created_event(store(), kTenant, "empty").value(), std::nullopt);
  EXPECT_EQ(case_events(store(), kTenant, "nope").error(), unknown_case("nope"));
}

TEST_F(CaseEventsTest, BrokenPayloadFailsTheListAndInvisibleCasesAreMissing) {
  add_case("c1", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b2")}});
  add_event("c1", 1, "x", "not json");
  EXPECT_EQ(case_events(store(), kTenant, "c1").error().code(), ErrorCode::Sqlite);
  sign_in_firm("anna", {{domain::Area::Faelle, "sehen"}});
  EXPECT_EQ(case_events(store(), kTenant, "c1").error(), unknown_case("c1"));
  EXPECT_EQ(case_created_event(store(), kTenant, "c1").error(), unknown_case("c1"));
}

}  // namespace
}  // namespace pelora::store
