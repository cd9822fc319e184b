#include "store/queue/pending_actions.hpp"

#include <gtest/gtest.h>

#include "store/db/store.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

TEST(PendingActions, SealedRowsStayOutOfPushesButCount) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(4));
  Connection& c = db.c();
  EXPECT_EQ(queue::oldest_unsent_time(c, "t1").value(), std::nullopt);
  EXPECT_EQ(queue::count_unsent(c, "t1").value(), 0u);
  ASSERT_TRUE(execute_script(
      c,
      "INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, actor_id, "
      "actor_name, device_time, acked_at, sealed, sealed_on) VALUES "
      "('t1', 'o1', 1, 'c1', '{}', '{}', 'p1', 'Anna', 'T1', 'A', NULL, NULL),"
      "('t1', 'o2', 2, 'c1', '{}', '{}', 'p1', 'Anna', 'T2', NULL, NULL, NULL),"
      "('t1', 'o3', 3, 'm00', '', '', 'p2', 'Bert', 'T3', NULL, x'01', NULL),"
      "('t1', 'o4', 4, 'c1', '{}', '{}', 'p2', 'Bert', 'T4', NULL, NULL, NULL),"
      "('t2', 'o5', 1, 'c1', '{}', '{}', 'p1', 'Anna', 'T0', NULL, NULL, NULL);"));
  auto batch = queue::push_batch(c, "t1", 10).value();
  ASSERT_EQ(batch.size(), 2u);
  EXPECT_EQ(batch[0].op_id, "o2");
  EXPECT_EQ(batch[1].op_id, "o4");
  EXPECT_EQ(queue::push_batch(c, "t1", 1).value().size(), 1u);
  auto unsent = queue::case_unsent(c, "t1", "c1").value();
  ASSERT_EQ(unsent.size(), 2u);
  EXPECT_EQ(queue::count_unsent(c, "t1").value(), 3u);
  EXPECT_EQ(queue::count_unsent_of(c, "t1", "p2").value(), 2u);
  EXPECT_EQ(queue::oldest_unsent_time(c, "t1").value(), std::optional<std::string>("T2"));
  EXPECT_EQ(queue::case_has_unsent(c, "t1", "c1").value(), true);
  EXPECT_EQ(queue::case_has_unsent(c, "t1", "c9").value(), false);
  auto marks = queue::unsent_with_seal_marks(c, "t1").value();
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].sealed_on, std::nullopt);
  EXPECT_EQ(marks[1].sealed_on, std::optional<std::string>("[]"));
  EXPECT_EQ(queue::unconfirmed_seqs(c, "t1").value().size(), 3u);
  EXPECT_EQ(queue::sealed_rows(c, "t1").value().size(), 1u);
  EXPECT_EQ(queue::rows_in_clear(c, "t1").value().size(), 3u);
  EXPECT_EQ(queue::rows_of_person(c, "t1", "p1").value().size(), 2u);
}

}  // namespace
}  // namespace pelora::store
