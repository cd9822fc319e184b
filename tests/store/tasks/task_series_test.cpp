#include "store/tasks/task_series.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

class TaskSeries : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(23, true));
    auto r = execute_script(
        db_.c(),
        "PRAGMA ignore_check_constraints = ON;"
        "INSERT INTO task_series (tenant_id, id, title, type_key, assignee_id, location_id, note, subject_kind, "
        "subject_id, rhythm, first_due, until_date, next_when, active, created_by, created_at, branch_id, "
        "company_id, change_seq) VALUES "
        "('t1', 's1', 'TÜV', 'tuev', 'u1', 'l1', 'Bitte', 'vehicle', 'v1', 'monthly', '2026-01-05T08:00:00Z', "
        "'2026-12-31', 'due', 0, 'u2', '2026-01-02T00:00:00Z', 'b1', 'f1', 42), "
        "('t1', 's2', 'Waschen', NULL, NULL, NULL, NULL, 'none', NULL, 'weekly', '2026-01-05T08:00:00Z', NULL, "
        "'done', 1, NULL, '2026-01-01T00:00:00Z', NULL, NULL, 0), "
        "('t1', 's3', 'Alt', NULL, NULL, NULL, NULL, 'none', NULL, 'yearly', 'x', NULL, 'Due', 1, NULL, "
        "'2026-01-01T00:00:00Z', NULL, NULL, 0), "
        "('t2', 's4', 'Fremd', NULL, NULL, NULL, NULL, 'none', NULL, 'daily', 'x', NULL, 'done', 1, NULL, 'a', "
        "NULL, NULL, 0);"
        "PRAGMA ignore_check_constraints = OFF;");
    ASSERT_TRUE(r) << r.error().message();
  }
  testing::TempStore db_;
};

TEST_F(TaskSeries, ASeriesByIdWithEveryColumn) {
  using task_series::NextWhen;
  EXPECT_EQ(task_series::by_id(db_.store(), "t1", "s1").value(),
            (task_series::TaskSeriesRow{"s1", "TÜV", "tuev", "u1", "l1", "Bitte", "vehicle", "v1", Rhythm::monthly,
                                        "2026-01-05T08:00:00Z", "2026-12-31", NextWhen::due, false, "u2",
                                        "2026-01-02T00:00:00Z", "b1", "f1", 42}));
  auto s2 = task_series::get(db_.c(), "t1", "s2").value();
  EXPECT_EQ(s2.until_date, std::nullopt);
  EXPECT_TRUE(s2.active);
  // Words the series does not know read as daily and as "done".
  auto s3 = task_series::get(db_.c(), "t1", "s3").value();
  EXPECT_EQ(s3.rhythm, Rhythm::daily);
  EXPECT_EQ(s3.next_when, NextWhen::done);

  EXPECT_EQ(task_series::get(db_.c(), "t1", "s4").error().message(), "unknown task series: s4");
  EXPECT_TRUE(task_series::by_id(db_.store(), "t2", "s4").error().is(ErrorCode::TenantMismatch));
}

TEST_F(TaskSeries, TheListIsByCreationThenId) {
  std::vector<std::string> ids;
  const auto list = task_series::list(db_.store(), "t1").value();
  for (const auto& s : list) ids.push_back(s.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"s2", "s3", "s1"}));
  ASSERT_TRUE(execute_script(db_.c(), "UPDATE task_series SET change_seq = 'viel' WHERE id = 's1'"));
  EXPECT_TRUE(task_series::list(db_.store(), "t1").error().is(ErrorCode::Sqlite));
}

}  // namespace
}  // namespace pelora::store
