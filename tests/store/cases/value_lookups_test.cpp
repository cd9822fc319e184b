// Cases found by the stored text of one field value.
#include "store/cases/value_lookups.hpp"

#include <gtest/gtest.h>

#include "support/time/iso_text.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

using domain::FieldValue;

TEST(ValueLookups, FindCasesByTheWrittenProbe) {
  auto c = testing::memory_connection();
  ASSERT_TRUE(execute_script(*c,
                             "CREATE TABLE cases (tenant_id TEXT, id TEXT, number TEXT, trashed_at TEXT);"
                             "CREATE TABLE case_fields (tenant_id TEXT, case_id TEXT, key TEXT, value_json TEXT);"
                             "INSERT INTO cases VALUES ('t1', 'c1', '2026-2', NULL), ('t1', 'c2', '2026-1', NULL),"
                             " ('t1', 'c3', '2026-0', 'weg'), ('t1', 'c4', '2025-9', NULL);"
                             "INSERT INTO case_fields VALUES"
                             " ('t1', 'c1', 'cooling.place', '{\"type\":\"ref\",\"value\":\"R:1\"}'),"
                             " ('t1', 'c2', 'cooling.place', '{\"type\":\"ref\",\"value\":\"R:1\"}'),"
                             " ('t1', 'c3', 'cooling.place', '{\"type\":\"ref\",\"value\":\"R:1\"}'),"
                             " ('t1', 'c4', 'cooling.place', '{\"type\":\"ref\",\"value\":\"R:1\"}'),"
                             " ('t1', 'c4', 'cooling.removed_at', '{\"type\":\"none\"}'),"
                             " ('t1', 'c1', 'branch', '{\"type\":\"ref\",\"value\":\"b1\"}');"));
  EXPECT_TRUE(field_value_in_use(*c, "t1", "branch", "b1").value());
  EXPECT_FALSE(field_value_in_use(*c, "t1", "branch", "b2").value());
  EXPECT_FALSE(field_value_in_use(*c, "t2", "branch", "b1").value());

  const FieldValue place = FieldValue::ref("R:1");
  auto other = case_with_field_value(*c, "t1", "cooling.place", place, "c9", "cooling.removed_at").value();
  ASSERT_TRUE(other);
  EXPECT_EQ(other->id, "c2");  // the lowest live number that has not left
  EXPECT_EQ(case_with_field_value(*c, "t1", "cooling.place", place, "c2", "cooling.removed_at").value()->id, "c1");
  EXPECT_EQ(
      case_with_field_value(*c, "t1", "cooling.place", FieldValue::text("R:1"), "c9", "cooling.removed_at").value(),
      std::nullopt);
}

TEST(ValueLookups, DateTimeFieldOnlyForDateTimes) {
  const auto at = time::parse_rfc3339("2024-05-01T08:30:00+02:00").value();
  const domain::FieldValues values{{"received", FieldValue::date_time(at)},
                                   {"text", FieldValue::text("2024-05-01T08:30:00+02:00")},
                                   {"day", FieldValue::date(at.date())}};
  auto got = date_time_field(values, "received");
  ASSERT_TRUE(got);
  EXPECT_TRUE(time::identical(*got, at));
  for (const char* none : {"text", "day", "missing"}) EXPECT_EQ(date_time_field(values, none), std::nullopt) << none;
}

}  // namespace
}  // namespace pelora::store
