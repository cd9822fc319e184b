// Row readers of vehicles and of staff approvers.
#include "store/rows/row_readers.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

std::unique_ptr<Connection> tables() {
  auto c = testing::memory_connection();
  EXPECT_TRUE(execute_script(*c,
                             "CREATE TABLE vehicles (tenant_id TEXT, id TEXT, name TEXT, plate TEXT, tuev_due TEXT, "
                             "active INTEGER, workshop_id TEXT, kind_id TEXT, uses TEXT, coffins INTEGER, "
                             "carriers TEXT, company_ids TEXT);"
                             "CREATE TABLE staff (tenant_id TEXT, id TEXT, name TEXT, approvers TEXT);"
                             "CREATE TABLE task_types (tenant_id TEXT, id TEXT, key TEXT, name TEXT, activity_id TEXT, "
                             "kind TEXT, action_json TEXT, remind_before_hours INTEGER, escalate_after_hours INTEGER, "
                             "active INTEGER, tuev_days_before INTEGER, invoice_overdue_days INTEGER, subject TEXT, "
                             "stock_low INTEGER);"));
  return c;
}

void add_vehicle(Connection& c, const char* id, const char* name, std::optional<std::string> due, const char* uses,
                 std::optional<std::int64_t> coffins) {
  ASSERT_TRUE(execute(c, "INSERT INTO vehicles VALUES ('t1', ?1, ?2, 'B-X 1', ?3, 1, NULL, 'k', ?4, ?5, '[\"c1\"]', '[]')",
                      {id, name, Value(due), uses, Value(coffins)}));
}

TEST(VehicleRows, ListsAreLenientDatesAndCountsAreNot) {
  auto c = tables();
  add_vehicle(*c, "v2", "Bestattungswagen", "2027-03-31", "[\"ueberfuehrung\"]", 2);
  add_vehicle(*c, "v1", "Bestattungswagen", std::nullopt, "kaputt", std::nullopt);
  add_vehicle(*c, "v3", "Anhänger", std::nullopt, "", 0);
  auto list = vehicles(*c, "t1");
  ASSERT_TRUE(list.has_value()) << list.error().message();
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[0].id, "v3");
  EXPECT_EQ((*list)[1].id, "v1");
  EXPECT_TRUE((*list)[1].uses.empty());
  EXPECT_EQ((*list)[1].tuev_due, std::nullopt);
  EXPECT_EQ((*list)[1].coffins, std::nullopt);
  EXPECT_EQ((*list)[2].uses, std::vector<std::string>{"ueberfuehrung"});
  EXPECT_EQ((*list)[2].tuev_due, time::Date::from_ymd(2027, 3, 31));
  EXPECT_EQ((*list)[2].coffins, std::optional<std::uint8_t>(2));
  EXPECT_EQ((*list)[2].carriers, std::vector<std::string>{"c1"});
  EXPECT_EQ((*list)[2].kind_id, "k");

  add_vehicle(*c, "v4", "Zugmaschine", "2027-13-01", "[]", std::nullopt);
  auto bad_date = vehicles(*c, "t1");
  ASSERT_FALSE(bad_date.has_value());
  EXPECT_TRUE(bad_date.error().is(ErrorCode::Encoding));
  ASSERT_TRUE(execute(*c, "DELETE FROM vehicles WHERE id = 'v4'"));

  add_vehicle(*c, "v5", "Zugmaschine", std::nullopt, "[]", 300);
  auto bad_count = vehicles(*c, "t1");
  ASSERT_FALSE(bad_count.has_value());
  EXPECT_TRUE(bad_count.error().is(ErrorCode::Sqlite));
}

TEST(TaskTypeRows, OrderedByNameIgnoringCaseThenId) {
  auto c = tables();
  ASSERT_TRUE(execute_script(*c,
                             "INSERT INTO task_types VALUES "
                             "('t1', 'b', 'k1', 'anruf', NULL, 'manual', NULL, 24, NULL, 1, NULL, NULL, '', 0),"
                             "('t1', 'a', 'k2', 'Anruf', 'act', 'manual', NULL, NULL, 48, 0, 30, 14, 'S', 1),"
                             "('t1', 'c', 'k3', 'Brief', NULL, 'manual', NULL, NULL, NULL, 1, NULL, NULL, '', 0);"));
  auto list = task_types(*c, "t1");
  ASSERT_TRUE(list.has_value()) << list.error().message();
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[0].id, "a");
  EXPECT_EQ((*list)[1].id, "b");
  EXPECT_EQ((*list)[2].id, "c");
  EXPECT_EQ((*list)[0].escalate_after_hours, 48u);
  EXPECT_EQ((*list)[0].invoice_overdue_days, 14u);
  EXPECT_TRUE((*list)[0].stock_low);
  EXPECT_FALSE((*list)[0].active);
  EXPECT_EQ((*list)[1].remind_before_hours, 24u);
  EXPECT_EQ((*list)[1].action, TaskTypeAction{});

  ASSERT_TRUE(execute(*c, "UPDATE task_types SET action_json = '{kaputt' WHERE id = 'c'"));
  auto bad = task_types(*c, "t1");
  ASSERT_FALSE(bad.has_value());
  EXPECT_TRUE(bad.error().is(ErrorCode::Encoding));

  ASSERT_TRUE(execute(*c, "UPDATE task_types SET action_json = NULL, remind_before_hours = -1 WHERE id = 'c'"));
  auto out_of_range = task_types(*c, "t1");
  ASSERT_FALSE(out_of_range.has_value());
  EXPECT_TRUE(out_of_range.error().is(ErrorCode::Sqlite));
}

TEST(StaffApprovers, KeepTheirStoredOrder) {
  auto c = tables();
  ASSERT_TRUE(execute_script(*c,
                             "INSERT INTO staff VALUES ('t1', 's1', 'Anna', '[\"s3\",\"s2\"]'), "
                             "('t1', 's2', 'Ben', '[]'), ('t1', 's3', 'Cem', 'nicht json'), "
                             "('t2', 's9', 'Dora', '[\"s1\"]');"));
  auto map = staff_approvers(*c, "t1");
  ASSERT_TRUE(map.has_value()) << map.error().message();
  EXPECT_EQ(map->size(), 3u);
  EXPECT_EQ(map->at("s1"), (std::vector<std::string>{"s3", "s2"}));
  EXPECT_TRUE(map->at("s2").empty());
  EXPECT_TRUE(map->at("s3").empty());
}

}  // namespace
}  // namespace pelora::store
