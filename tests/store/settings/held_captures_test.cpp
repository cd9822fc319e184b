#include "store/settings/held_captures.hpp"

#include <gtest/gtest.h>

#include "store/settings/staffing_records.hpp"
#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;

using HeldCapturesTest = CaseStoreTest;

TEST_F(HeldCapturesTest, BelongToTheirPersonOnly) {
  const std::string pages = "nicht JSON: ä {\x01";
  auto id = hold_capture(store(), kTenant, "anna", std::nullopt, pages);
  ASSERT_TRUE(id) << id.error().message();
  EXPECT_EQ(id->size(), 36u);
  auto listed = held_captures(store(), kTenant, "anna");
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), 1u);
  EXPECT_EQ((*listed)[0].case_id, std::nullopt);
  EXPECT_EQ(held_capture_pages(store(), kTenant, "anna", *id).value(), pages);
  EXPECT_TRUE(held_captures(store(), kTenant, "bert").value().empty());
  EXPECT_EQ(held_capture_pages(store(), kTenant, "bert", *id).value(), std::nullopt);
  EXPECT_TRUE(drop_held_capture(store(), kTenant, "bert", *id));
  EXPECT_EQ(held_captures(store(), kTenant, "anna").value().size(), 1u);
  EXPECT_TRUE(drop_held_capture(store(), kTenant, "anna", *id));
  EXPECT_TRUE(drop_held_capture(store(), kTenant, "anna", *id));
  EXPECT_TRUE(held_captures(store(), kTenant, "anna").value().empty());
}

TEST_F(HeldCapturesTest, SameTimeListsByIdAndOtherTenantsAreRefused) {
  exec("INSERT INTO held_captures (tenant_id, id, person_id, taken_at, case_id, pages) VALUES"
       " ('t1', 'b', 'anna', '2026-01-01T00:00:00Z', 'c9', ''), ('t1', 'a', 'anna', '2026-01-01T00:00:00Z', NULL, '')");
  auto listed = held_captures(store(), kTenant, "anna").value();
  EXPECT_EQ(listed, (std::vector<CaptureSummary>{{"a", "2026-01-01T00:00:00Z", std::nullopt},
                                                 {"b", "2026-01-01T00:00:00Z", "c9"}}));
  EXPECT_EQ(held_captures(store(), "t2", "anna").error().code(), ErrorCode::TenantMismatch);
}

TEST_F(HeldCapturesTest, StaffingRecords) {
  EXPECT_TRUE(staffing_answers(store(), kTenant).value().empty());
  EXPECT_TRUE(replan_refusals(store(), kTenant).value().empty());
  exec("INSERT INTO staffing_answers (tenant_id, owner, field, seat, at, chef, answered_by, answered_at, voided, round)"
       " VALUES ('t1', 'ap1', '', 2, 'x', 1, 'boss', 'y', 1, 3)");
  exec("INSERT INTO staffing_replan_refusals (tenant_id, owner, field, seat, staff_id, at, answered_by, answered_at)"
       " VALUES ('t1', 'c1', 'funeral.at', 1, 'anna', 'x', 'boss', 'y')");
  EXPECT_EQ(staffing_answers(store(), kTenant).value(),
            (std::vector<StaffingAnswer>{{"ap1", "", 2, "x", true, "boss", "y", true, 3}}));
  EXPECT_EQ(replan_refusals(store(), kTenant).value(),
            (std::vector<ReplanRefusal>{{"c1", "funeral.at", 1, "anna", "x"}}));
  exec("UPDATE staffing_answers SET seat = -1");
  EXPECT_EQ(staffing_answers(store(), kTenant).error().code(), ErrorCode::Sqlite);

  ASSERT_TRUE(add_staffing_note(store(), kTenant, "Anna eingeplant", "2026-01-01T00:00:00Z"));
  ASSERT_TRUE(add_staffing_note(store(), kTenant, "Anna eingeplant", "2026-01-01T00:00:00Z"));
  EXPECT_EQ(query_row(c(), "SELECT COUNT(DISTINCT id) FROM staffing_notes WHERE tenant_id = ?1", {kTenant},
                      col_integer)
                .value(),
            2);
}

}  // namespace
}  // namespace pelora::store
