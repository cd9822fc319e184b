// Recording process events of a case.
#include "store/cases/case_event_insert.hpp"

#include <gtest/gtest.h>

#include "store/db/column_table.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

struct StoredEvent {
  std::string kind, payload;
  std::optional<std::string> device_name, device_time;
};
constexpr auto kStoredEvent =
    column_table(column<&StoredEvent::kind>("kind"), column<&StoredEvent::payload>("payload_json"),
                 column<&StoredEvent::device_name>("device_name"), column<&StoredEvent::device_time>("device_time"));

TEST(CaseEventInsert, WritesKindAndPayloadOfTheEvent) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(25, true));
  ASSERT_TRUE(execute_script(db.c(),
                             "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) "
                             "VALUES ('t1', 'd', 1, 'D', '{}', 'x');"
                             "INSERT INTO cases (tenant_id, id, definition_id, definition_version, number, revision, "
                             "clock, created_at, updated_at) VALUES ('t1', 'c1', 'd', 1, '2026-1', 0, 0, 'x', 'x');"));
  const CaseEventPayload skipped{case_events::TaskSkipped{"abholung", "schon da"}};
  ASSERT_TRUE(insert_case_event(db.c(), case_event_row("t1", "c1", 7, skipped, "anna", "2026-03-01T10:00:00Z",
                                                       "PC 1", std::nullopt)));
  auto row = query_row(db.c(), kStoredEvent.select("FROM case_events WHERE case_id = 'c1'"), {}, kStoredEvent);
  ASSERT_TRUE(row) << row.error().message();
  EXPECT_EQ(row->kind, "task_skipped");
  EXPECT_EQ(row->payload, write_case_event(skipped));
  EXPECT_EQ(row->device_name, "PC 1");
  EXPECT_EQ(row->device_time, std::nullopt);

  // The same logical time twice is refused by the table.
  auto twice = insert_case_event(db.c(), case_event_row("t1", "c1", 7, skipped, "anna", "x", std::nullopt,
                                                        std::nullopt));
  ASSERT_FALSE(twice.has_value());
  EXPECT_TRUE(twice.error().is(ErrorCode::Sqlite));
}

}  // namespace
}  // namespace pelora::store
