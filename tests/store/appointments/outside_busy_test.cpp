// Storing and reading back the busy times of outside calendars.
#include "store/appointments/outside_busy.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

class OutsideBusyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    c_ = testing::memory_connection();
    ASSERT_TRUE(execute_script(*c_,
                               "CREATE TABLE outside_busy (tenant_id TEXT NOT NULL, staff_id TEXT NOT NULL,"
                               " blocks TEXT NOT NULL DEFAULT '[]', change_seq INTEGER NOT NULL DEFAULT 0,"
                               " PRIMARY KEY (tenant_id, staff_id));"));
  }
  std::string stored_text(std::string_view staff) {
    return query_row(*c_, "SELECT blocks FROM outside_busy WHERE staff_id = ?1", {staff}, col_text).value();
  }
  std::unique_ptr<Connection> c_;
};

TEST_F(OutsideBusyTest, StoresCompactTextAndReadsChangesInOrder) {
  const std::vector<OutsideBusy> pulled{
      {"b", {{1700000000, 1700003600}, {-5, -1}}, 7}, {"a", {}, 3}, {"c", {{10, 20}}, 9}};
  ASSERT_TRUE(store_outside_busy(*c_, "t1", pulled));
  EXPECT_EQ(stored_text("b"), "[[1700000000,1700003600],[-5,-1]]");
  EXPECT_EQ(stored_text("a"), "[]");

  auto all = outside_busy_changes(*c_, "t1", 0).value();
  EXPECT_EQ(all, (std::vector<OutsideBusy>{pulled[1], pulled[0], pulled[2]}));
  EXPECT_EQ(outside_busy_changes(*c_, "t1", 7).value(), (std::vector<OutsideBusy>{pulled[2]}));
  EXPECT_TRUE(outside_busy_changes(*c_, "t2", 0).value().empty());

  // A newer row of a person replaces the stored one.
  const std::vector<OutsideBusy> newer{{"b", {{5, 6}}, 12}};
  ASSERT_TRUE(store_outside_busy(*c_, "t1", newer));
  EXPECT_EQ(outside_busy_changes(*c_, "t1", 9).value(), newer);
}

TEST_F(OutsideBusyTest, UnreadableBlocksGiveNoBlocksWithoutError) {
  ASSERT_TRUE(execute_script(*c_,
                             "INSERT INTO outside_busy VALUES ('t1', 'ok', ' [ [1 ,\n 2] ] ', 1),"
                             " ('t1', 'three', '[[1,2],[1,2,3]]', 2), ('t1', 'frac', '[[1.5,2]]', 3),"
                             " ('t1', 'tail', '[[1,2]] x', 4), ('t1', 'default', '[]', 5);"));
  auto rows = outside_busy_changes(*c_, "t1", 0).value();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].blocks, (std::vector<BusyBlock>{{1, 2}}));
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_TRUE(rows[i].blocks.empty()) << rows[i].staff_id;
}

TEST_F(OutsideBusyTest, AFailingStatementEndsTheStoring) {
  ASSERT_TRUE(execute_script(*c_, "DROP TABLE outside_busy;"));
  auto stored = store_outside_busy(*c_, "t1", std::vector<OutsideBusy>{{"a", {}, 1}});
  ASSERT_FALSE(stored.has_value());
  EXPECT_TRUE(stored.error().is(ErrorCode::Sqlite));
}

}  // namespace
}  // namespace pelora::store
