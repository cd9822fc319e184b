#include "store/tasks/task_rows.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store::tasks {
namespace {

class TaskRows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store_.open(7));
    ASSERT_TRUE(store_->enrol("t1", "d1", true));
    auto seeded = execute_script(
        c(),
        "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) VALUES "
        "('t1', 'd', 1, 'D', '{}', 'x');"
        "INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, clock, created_at, updated_at) "
        "VALUES ('t1', 'c1', 'd', 1, 0, 0, 'x', 'x');"
        "INSERT INTO tasks (tenant_id, id, case_id, name, automation, status, idempotency_key, created_at) VALUES "
        "('t1', 'k1', 'c1', 'Urne', 'automatic', 'open', 'i1', 'x'), "
        "('t1', 'k2', NULL, 'Frei', 'human_required', 'open', 'i2', 'x'), "
        "('t2', 'k3', NULL, 'Fremd', 'human_required', 'open', 'i3', 'x');"
        "INSERT INTO task_types (tenant_id, id, key, name, active, created_at, subject) VALUES "
        "('t1', 'y1', 'anruf', 'Anruf', 1, 'x', 'case'), ('t1', 'y2', 'tuev', 'TÜV', 0, 'x', 'vehicle');"
        "INSERT INTO vehicles (tenant_id, id, name, plate, active, created_at) VALUES "
        "('t1', 'v1', 'Wagen', 'B-1', 1, 'x'), ('t1', 'v2', 'Alt', 'B-2', 0, 'x');");
    ASSERT_TRUE(seeded) << seeded.error().debug();
  }
  Connection& c() { return store_.c(); }

  testing::TempStore store_;
};

TEST_F(TaskRows, CaseOfATaskAndOtherTenantsTasksAreMissing) {
  EXPECT_EQ(task_case(c(), "t1", "k1").value(), std::optional<std::string>("c1"));
  EXPECT_EQ(task_case(c(), "t1", "k2").value(), std::nullopt);
  for (const char* id : {"k3", "nope"}) {
    auto r = task_case(c(), "t1", id);
    ASSERT_FALSE(r) << id;
    EXPECT_EQ(r.error().code(), ErrorCode::UnknownTask) << id;
  }
}

TEST_F(TaskRows, TypeCheck) {
  struct Case {
    const char* key;
    const char* subject;
    std::optional<ErrorCode> error;
    bool active;
  };
  const Case cases[] = {
      {"anruf", "case", std::nullopt, true},
      {"tuev", "vehicle", std::nullopt, false},
      {"tuev", "case", ErrorCode::TaskTypeOtherSubject, false},
      {"gibtsnicht", "case", ErrorCode::UnknownTaskType, false},
  };
  for (const Case& k : cases) {
    auto r = check_task_type(c(), "t1", k.key, k.subject);
    if (k.error) {
      ASSERT_FALSE(r) << k.key;
      EXPECT_EQ(r.error().code(), *k.error) << k.key;
    } else {
      ASSERT_TRUE(r) << k.key;
      EXPECT_EQ(r->active, k.active) << k.key;
    }
  }
  EXPECT_EQ(check_task_type(c(), "t1", "anruf", "case")->name, "Anruf");
  EXPECT_EQ(check_task_type(c(), "t2", "anruf", "case").error().code(), ErrorCode::UnknownTaskType);
}

TEST_F(TaskRows, VehicleCheck) {
  EXPECT_TRUE(check_task_vehicle(c(), "t1", "v1"));
  EXPECT_EQ(check_task_vehicle(c(), "t1", "v2").error().code(), ErrorCode::RetiredVehicleTask);
  EXPECT_EQ(check_task_vehicle(c(), "t1", "v9").error().code(), ErrorCode::UnknownVehicle);
  EXPECT_EQ(check_task_vehicle(c(), "t2", "v1").error().code(), ErrorCode::UnknownVehicle);
}

}  // namespace
}  // namespace pelora::store::tasks
