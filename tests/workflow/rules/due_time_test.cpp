// Due times of task rules, from the cases in tests/data/workflow/due_times.json:
// each names a rule, the case values, the holiday region and the expected
// due time (null for none).
#include "workflow/rules/due_time.hpp"

#include <gtest/gtest.h>

#include "domain/cases/field_value_json.hpp"
#include "support/json/json.hpp"
#include "tests/workflow/definition/fixture.hpp"
#include "workflow/rules/civil_time.hpp"

namespace pelora::workflow::rules {
namespace {

TEST(DueTime, CasesOfTheDataFile) {
  auto cases = json::parse(test::read_file(test::data_dir() / "due_times.json"));
  ASSERT_TRUE(cases.has_value());
  for (const json::Value& c : cases->as_array()) {
    const std::string name = c.find("name")->as_string();
    SCOPED_TRACE(name);
    auto rule = json::from_value<TaskRule>(*c.find("rule"));
    ASSERT_TRUE(rule.has_value()) << rule.error().to_string();
    auto values = domain::read_field_values(json::to_text(*c.find("values")));
    ASSERT_TRUE(values.has_value()) << values.error().to_string();
    const json::Value* code = c.find("region");
    auto region = domain::HolidayRegion::parse(code ? code->as_string() : "");
    ASSERT_TRUE(region.has_value());
    const auto lookup = [&](std::string_view key) { return domain::field_values::get(*values, key); };

    auto due = due_at(*rule, lookup, *region);
    const json::Value& expect = *c.find("expect");
    if (expect.is_null()) {
      EXPECT_FALSE(due.has_value()) << (due ? *rfc3339(*due) : "");
    } else {
      ASSERT_TRUE(due.has_value());
      EXPECT_EQ(rfc3339(*due), expect.as_string());
    }
  }
}

TEST(DueTime, LeadTimeIsDaysBeforeTheEarliestValue) {
  const Dependency dep{DepKind::Deadline, {}, LeadTime{{"a", "b"}, 3}, {}};
  const domain::FieldValues values{{"a", domain::FieldValue::date(time::Date(2024, 4, 2))},
                                   {"b", domain::FieldValue::date(time::Date(2024, 4, 5))}};
  const auto lookup = [&](std::string_view key) { return domain::field_values::get(values, key); };
  // 2024-04-02 00:00 (+02:00) less 72 hours lies before the spring change.
  EXPECT_EQ(rfc3339(*lead_time_at(dep, lookup)), "2024-03-29T23:00:00+01:00");
  EXPECT_FALSE(lead_time_at(Dependency{}, lookup).has_value());
}

}  // namespace
}  // namespace pelora::workflow::rules
