#include "workflow/rules/conditions.hpp"

#include <gtest/gtest.h>

#include "domain/cases/field_value.hpp"
#include "support/json/json.hpp"
#include "tests/workflow/definition/fixture.hpp"

namespace pelora::workflow::rules {
namespace {

using domain::FieldValue;

constexpr std::string_view kDefinition = R"({
  "id": "d", "version": 1, "name": "Bedingungen",
  "fields": [
    {"key": "a", "label": "Art", "type": "choice", "options": [{"key": "x", "label": "Iks"}]},
    {"key": "start", "label": "Beginn", "type": "date"},
    {"key": "done", "label": "Erledigt", "type": "date"}
  ],
  "steps": [{"id": "s1", "name": "Erster Schritt", "kind": "human_task", "automation": "human_required"},
            {"id": "s2", "name": "Zweiter Schritt", "kind": "human_task", "automation": "human_required"}],
  "tasks": [
    {"id": "t-when", "title": "Nur bei Iks", "when": [{"field": "a", "one_of": ["x"]}]},
    {"id": "t-unless", "title": "Ohne Art", "unless": "a"},
    {"id": "t-never", "title": "Nie", "done_when": "done",
     "depends_on": [{"kind": "trigger", "all_of": ["never"]}]},
    {"id": "t-in-time", "title": "Fristgerecht", "done_when": "done", "done_in_time": true,
     "due": {"from": ["start"], "hours": 18}}
  ]
})";

struct World {
  Definition definition = test::read_definition(kDefinition);
  std::vector<TaskRule> rules = definition.task_rules();
  StepStates steps{{"s1", StepState::skipped}, {"s2", StepState::completed}};
  TaskMap tasks;
  domain::FieldValues values;

  bool holds_json(std::string_view condition, bool any_value = true) {
    auto c = json::from_text<Condition>(condition);
    EXPECT_TRUE(c.has_value()) << condition;
    const auto lookup = [&](std::string_view key) { return domain::field_values::get(values, key); };
    const EvalContext ctx{lookup, rules, steps, tasks, {}, any_value};
    return holds(ctx, *c);
  }
};

TEST(Conditions, StepsFieldsAndGroups) {
  World w;
  w.values.emplace("unknown", FieldValue::unknown());
  w.values.emplace("a", FieldValue::text("y"));
  struct Case {
    std::string_view condition;
    bool expect;
  };
  const Case cases[] = {
      {R"({"step_completed": "s1"})", true},  // skipped counts as finished
      {R"({"step_finished": "s1"})", false},  // only completed does
      {R"({"step_finished": "s2"})", true},
      {R"({"step_completed": "gone"})", false},
      {R"({"step_finished": "gone"})", false},
      {R"({"field_present": "unknown"})", true},
      {R"({"field_present": "missing"})", false},
      {R"("never")", false},
      {R"({"any_of": []})", false},
      {R"({"any_of": ["never", {"step_completed": "s2"}]})", true},
      {R"({"field": "a", "one_of": ["x"]})", false},
      {R"({"field": "a", "one_of": ["x"], "or": [{"field": "a", "one_of": ["y"]}]})", true},
      {R"({"field": "missing", "one_of": ["x"]})", false},  // undecided does not hold
  };
  for (const Case& c : cases) EXPECT_EQ(w.holds_json(c.condition), c.expect) << c.condition;
  // Outside the engine an unknown value is no value.
  EXPECT_FALSE(w.holds_json(R"({"field_present": "unknown"})", false));
}

TEST(Conditions, TasksHoldWhenDoneOrNotArising) {
  World w;
  w.values.emplace("done", FieldValue::date({2024, 5, 17}));
  EXPECT_FALSE(w.holds_json(R"({"task": "t-when"})"));  // `when` undecided, no done field
  w.values.emplace("a", FieldValue::text("y"));
  EXPECT_TRUE(w.holds_json(R"({"task": "t-when"})"));    // `when` false: the task does not arise
  EXPECT_TRUE(w.holds_json(R"({"task": "t-unless"})"));  // its `unless` field is filled
  EXPECT_FALSE(w.holds_json(R"({"task": "t-never"})"));  // its trigger never holds
  EXPECT_FALSE(w.holds_json(R"({"task": "nothing"})"));
  // An existing task decides by its status.
  w.tasks["t-never"].status = TaskStatus::skipped;
  EXPECT_TRUE(w.holds_json(R"({"task": "t-never"})"));
  w.tasks["t-unless"].status = TaskStatus::open;
  EXPECT_FALSE(w.holds_json(R"({"task": "t-unless"})"));
}

TEST(Conditions, DoneInTimeComparesWithTheDueTime) {
  World w;
  const TaskRule& rule = w.rules[3];
  w.values.emplace("start", FieldValue::date({2024, 5, 17}));  // due 2024-05-17 18:00
  const auto lookup = [&](std::string_view key) { return domain::field_values::get(w.values, key); };
  EXPECT_FALSE(done_by_field(rule, lookup, {}));
  w.values.insert_or_assign("done", FieldValue::date({2024, 5, 17}));
  EXPECT_TRUE(done_by_field(rule, lookup, {}));
  w.values.insert_or_assign("done", FieldValue::date({2024, 5, 18}));
  EXPECT_FALSE(done_by_field(rule, lookup, {}));
  w.values.insert_or_assign("done", FieldValue::text("ja"));  // no date: not in time
  EXPECT_FALSE(done_by_field(rule, lookup, {}));
  // Without a due time any value will do.
  w.values.erase("start");
  EXPECT_TRUE(done_by_field(rule, lookup, {}));
}

TEST(Conditions, DependenciesCountOnlyWhileTheirWhenHolds) {
  World w;
  auto deps = json::from_text<std::vector<Dependency>>(R"([
    {"kind": "hard", "all_of": ["never"], "when": [{"field": "a", "one_of": ["x"]}]},
    {"kind": "soft", "all_of": ["never", {"step_completed": "s1"}]}
  ])");
  ASSERT_TRUE(deps.has_value());
  const auto lookup = [&](std::string_view key) { return domain::field_values::get(w.values, key); };
  const EvalContext ctx{lookup, w.rules, w.steps, w.tasks, {}};
  EXPECT_FALSE(first_unmet_dependency(*deps, {DepKind::Hard}, ctx));  // `when` undecided sets it aside
  EXPECT_TRUE(first_unmet_dependency(*deps, {DepKind::Soft}, ctx));
  auto unmet = unmet_dependency_conditions(*deps, {DepKind::Hard, DepKind::Soft}, ctx);
  ASSERT_EQ(unmet.size(), 1u);
  EXPECT_EQ(unmet[0].kind, DepKind::Soft);
  w.values.emplace("a", FieldValue::text("x"));
  EXPECT_TRUE(first_unmet_dependency(*deps, {DepKind::Hard}, ctx));
  EXPECT_EQ(unmet_dependency_conditions(*deps, {DepKind::Hard, DepKind::Soft}, ctx).size(), 2u);
}

TEST(Conditions, Labels) {
  World w;
  const domain::Schema schema = w.definition.field_schema();
  const auto label = [&](std::string_view text) {
    return condition_label(w.definition, schema, *json::from_text<Condition>(text));
  };
  EXPECT_EQ(label(R"("never")"), "nie");
  EXPECT_EQ(label(R"({"any_of": [{"step_completed": "s1"}, {"step_finished": "s2"}]})"),
            "Erster Schritt oder Zweiter Schritt");
  EXPECT_EQ(label(R"({"any_of": []})"), "");
  EXPECT_EQ(label(R"({"step_completed": "gone"})"), "gone");
  EXPECT_EQ(label(R"({"task": "t-in-time"})"), "Fristgerecht");
  EXPECT_EQ(label(R"({"task": "gone"})"), "gone");
  EXPECT_EQ(label(R"({"field_present": "start"})"), "Beginn");
  EXPECT_EQ(label(R"({"field": "a", "one_of": ["x"], "or": [{"field": "start", "filled": true}]})"),
            "Art: Iks oder Beginn ist ausgefüllt");
}

}  // namespace
}  // namespace pelora::workflow::rules
