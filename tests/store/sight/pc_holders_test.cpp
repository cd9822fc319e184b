#include "store/sight/pc_holders.hpp"

#include <gtest/gtest.h>

#include "store/db/store.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

TEST(DeviceReads, HoldersOriginsAndHelperCases) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(8));
  Connection& c = db.c();
  auto seeded = execute_script(
      c,
      "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) "
      "VALUES ('t1', 'd', 1, 'D', '{}', 'x');"
      "INSERT INTO cases (tenant_id, id, definition_id, definition_version, number, revision, clock, created_at, "
      "updated_at) VALUES ('t1', 'orig', 'd', 1, '26-0001', 1, 1, 'x', 'x');"
      "INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, clock, created_at, "
      "updated_at) SELECT 't1', value, 'd', 1, 1, 1, 'x', 'x' FROM json_each('[\"c-open\",\"c-old\",\"c-late\",\"c-other\"]');"
      "INSERT INTO case_savepoints (tenant_id, id, origin_case_id, case_id, name, created_at, created_by, "
      "image_json) VALUES ('t1', 'sp1', 'orig', 'orig', 'Vor der Feier', 'x', 'p', '{}');"
      "INSERT INTO case_savepoint_copies (tenant_id, case_id, origin_case_id, savepoint_id) "
      "VALUES ('t1', 'copy', 'orig', 'sp1');"
      "INSERT INTO pc_holders (tenant_id, person_id, email, name, visibility_json, last_seen) VALUES "
      "('t1', 'p2', 'b@x', 'Bert', 'kaputt', 'x'), ('t1', 'p1', 'a@x', 'Anna', '{\"areas\":{}}', 'x');"
      "INSERT INTO tasks (tenant_id, id, case_id, name, automation, status, idempotency_key, created_at, "
      "closed_at, assignee_ids) VALUES "
      "('t1', 'k1', 'c-open', 'n', 'human_required', 'open', 'i1', 'x', NULL, '[\"h\"]'),"
      "('t1', 'k2', 'c-old', 'n', 'human_required', 'done', 'i2', 'x', '2026-01-01T10:00:00Z', '[\"h\"]'),"
      "('t1', 'k3', 'c-late', 'n', 'human_required', 'done', 'i3', 'x', '2026-03-02T00:00:00Z', '[\"h\"]'),"
      "('t1', 'k4', 'c-other', 'n', 'human_required', 'open', 'i4', 'x', NULL, '[\"x\"]');"
      "INSERT INTO appointments (tenant_id, id, case_id, at, minutes, created_at, staff, removed_at) VALUES "
      "('t1', 'a1', 'c-appt', '2026-03-05T09:00:00Z', 30, 'x', '[\"h\"]', NULL),"
      "('t1', 'a2', 'c-gone', '2026-03-05T09:00:00Z', 30, 'x', '[\"h\"]', 'x');");
  ASSERT_TRUE(seeded) << seeded.error().message();

  auto origins = access::savepoint_origins(c, "t1").value();
  ASSERT_EQ(origins.size(), 1u);
  EXPECT_EQ(origins["copy"].first, "Vor der Feier");
  EXPECT_EQ(origins["copy"].second, std::optional<std::string>("26-0001"));
  EXPECT_TRUE(access::savepoint_origins(c, "t2").value().empty());

  auto holders = access::pc_holders(c, "t1").value();
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_EQ(holders[0].name, "Anna");
  EXPECT_TRUE(holders[0].visibility_json);
  EXPECT_FALSE(holders[1].visibility_json);  // unreadable: no visibility, no error
  EXPECT_TRUE(holders[1].extras);

  auto cases = access::helper_cases(c, "t1", "h", "2026-03-01").value();
  std::sort(cases.begin(), cases.end());
  EXPECT_EQ(cases, (std::vector<std::string>{"c-appt", "c-late", "c-open"}));
  EXPECT_EQ(access::case_purged(c, "t1", "orig").value(), false);
}

}  // namespace
}  // namespace pelora::store
