#include <gtest/gtest.h>

#include "support/json/json.hpp"
#include "tests/workflow/engine/engine_world.hpp"

namespace pelora::workflow::engine {
namespace {

using domain::FieldValue;
using domain::ListRow;
using test::CaseWorld;
using TS = TaskStatus;
namespace c = changes;

constexpr std::string_view kDefinition = R"({
  "id": "d", "version": 1, "name": "Aufgaben",
  "fields": [
    {"key": "death", "label": "Sterbedatum", "type": "date"},
    {"key": "done", "label": "Erledigt", "type": "date"},
    {"key": "stop", "label": "Entfällt", "type": "text"},
    {"key": "kind", "label": "Art", "type": "text"},
    {"key": "driver", "label": "Fahrer", "type": "ref", "entity": "staff"},
    {"key": "cemetery", "label": "Friedhof", "type": "ref", "entity": "location"},
    {"key": "helpers", "label": "Helfer", "type": "list", "fields": [
      {"key": "helpers.person", "label": "Person", "type": "ref", "entity": "staff"},
      {"key": "helpers.ok", "label": "Bescheid", "type": "yes_no"}]}
  ],
  "steps": [{"id": "h", "name": "Schritt", "kind": "human_task", "automation": "human_required"}],
  "tasks": [
    {"id": "frist", "type": "frist", "title": "Frist", "due": {"from": ["death"], "hours": 36},
     "done_when": "done", "unless": "stop", "assignee_from": "driver"},
    {"id": "helfer", "title": "Helfer", "per_row": "helpers", "done_when": "helpers.ok", "assignee_from": "helpers"},
    {"id": "grab", "title": "Grab", "per_place_work": "cemetery", "except_works": ["urne"]},
    {"id": "mail", "title": "Mail", "opens_with": "Entwurf", "when": [{"field": "kind", "one_of": ["erd"]}]},
    {"id": "frei", "title": "Frei", "when": [{"field": "kind", "one_of": ["erd"]}]}
  ]
})";

struct Tasks : CaseWorld {
  Tasks() : CaseWorld(kDefinition) { steps["h"] = StepState::ready; }

  // Evaluates the task rules and keeps their changes.
  std::vector<ChangeKind> run() {
    const auto lookup = [this](std::string_view key) { return get(key); };
    auto out = due_dates(definition, lookup, steps, tasks, {places, region});
    for (const ChangeKind& ch : out) apply_task_change(tasks, ch);
    return out;
  }
};

TEST(TaskRules, ADoneFieldCompletesAndReopensOnlyWhatTheRuleClosed) {
  Tasks w;
  w.values.emplace("death", FieldValue::date({2024, 3, 29}));
  w.values.emplace("driver", FieldValue::ref("p1"));
  w.values.emplace("done", FieldValue::date({2024, 3, 30}));
  EXPECT_EQ(w.run(), std::vector<ChangeKind>{});  // done before it arose
  w.values.erase("done");
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{c::NewTask{"frist", "Frist", "frist", "2024-03-30T12:00:00+01:00", {}},
                                              c::TaskAssignees{"frist", {"p1"}}}));
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{}));
  w.values.emplace("done", FieldValue::date({2024, 3, 30}));
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{c::TaskStatusChange{"frist", TS::completed, true}}));
  w.values.erase("done");
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{c::TaskStatusChange{"frist", TS::open, false}}));
  // A task a person completed stays completed.
  w.tasks["frist"].status = TS::completed;
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{}));
}

TEST(TaskRules, OpenTasksFollowDueTimeAssigneesAndTitle) {
  Tasks w;
  w.values.emplace("death", FieldValue::date({2024, 3, 29}));
  w.values.emplace("driver", FieldValue::ref("p1"));
  w.run();
  w.values.insert_or_assign("death", FieldValue::date({2024, 10, 26}));
  w.values.insert_or_assign("driver", FieldValue::ref("p2"));
  w.tasks["frist"].title = "Alter Titel";
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{c::TaskAssignees{"frist", {"p2"}},
                                              c::TaskDue{"frist", "2024-10-27T11:00:00+01:00"},
                                              c::TaskTitle{"frist", "Frist", "frist"}}));
  // Assignees set by hand stay; the same instant in another offset is no change.
  w.tasks["frist"].assignee_by_hand = true;
  w.tasks["frist"].due_at = "2024-10-27T10:00:00Z";
  w.values.insert_or_assign("driver", FieldValue::ref("p3"));
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{}));
  w.values.erase("death");
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{c::TaskDue{"frist", std::nullopt}}));
}

TEST(TaskRules, TasksAreWithdrawnWhenVoidOrTheProcessIsDone) {
  Tasks w;
  w.values.emplace("death", FieldValue::date({2024, 3, 29}));
  w.run();
  w.values.emplace("stop", FieldValue::text("ja"));
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{c::TaskStatusChange{"frist", TS::not_applicable, false}}));
  w.values.erase("stop");
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{c::TaskStatusChange{"frist", TS::open, false}}));
  w.steps["h"] = StepState::skipped;
  w.tasks["alt:1"].status = TS::open;  // of a rule the definition no longer has
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{c::TaskStatusChange{"frist", TS::not_applicable, false},
                                              c::TaskStatusChange{"alt:1", TS::not_applicable, false}}));
}

TEST(TaskRules, OneTaskPerRowAndPerWork) {
  Tasks w;
  const auto row = [](std::string id, std::string person) {
    return ListRow{std::move(id), {{"helpers.person", FieldValue::ref(std::move(person))}}};
  };
  w.values.emplace("stop", FieldValue::text("entfällt"));  // no deadline task here
  w.values.emplace("helpers", FieldValue::list({row("r1", "p1"), row("r2", "p2")}));
  w.values.emplace("cemetery", FieldValue::ref("fh"));
  w.places["fh"] = {"aushub", "urne", "deko"};
  EXPECT_EQ(w.run(),
            (std::vector<ChangeKind>{
                c::NewTask{"helfer:r1", "Helfer", {}, {}, "r1"}, c::TaskAssignees{"helfer:r1", {"p1"}},
                c::NewTask{"helfer:r2", "Helfer", {}, {}, "r2"}, c::TaskAssignees{"helfer:r2", {"p2"}},
                c::NewTask{"grab:aushub", "Grab", {}, {}, "aushub"}, c::NewTask{"grab:deko", "Grab", {}, {}, "deko"}}));
  // A row's own done field completes its task.
  auto rows = *w.values.at("helpers").as_list();
  rows[0].values.emplace("helpers.ok", FieldValue::boolean(true));
  w.values.insert_or_assign("helpers", FieldValue::list(rows));
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{c::TaskStatusChange{"helfer:r1", TS::completed, true}}));
  // Removing a row withdraws its open task; a completed one stays.
  w.tasks["helfer:r1"].closed_by_rule = false;
  w.values.insert_or_assign("helpers", FieldValue::list({}));
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{c::TaskStatusChange{"helfer:r2", TS::not_applicable, false}}));
}

TEST(TaskRules, ARuleThatOpensWithADraftIsWithdrawnWhenItNoLongerApplies) {
  Tasks w;
  w.values.emplace("stop", FieldValue::text("entfällt"));
  w.values.emplace("kind", FieldValue::text("erd"));
  EXPECT_EQ(w.run(),
            (std::vector<ChangeKind>{c::NewTask{"mail", "Mail", {}, {}, {}}, c::NewTask{"frei", "Frei", {}, {}, {}}}));
  w.tasks["mail"].status = TS::completed;
  w.tasks["frei"].status = TS::completed;
  w.values.insert_or_assign("kind", FieldValue::text("feuer"));
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{c::TaskStatusChange{"mail", TS::not_applicable, false}}));
}

TEST(TaskRules, ChangedDueTimesAndRulesAskedAgain) {
  Tasks w;
  w.tasks["frist"] = {};
  w.tasks["grab:aushub"] = {};
  w.tasks["frist:alt"].status = TS::completed;  // a done task keeps its time
  const domain::FieldValues before{{"death", FieldValue::date({2024, 3, 29})}};
  const domain::FieldValues after{{"death", FieldValue::date({2024, 3, 30})}};
  const auto old_lookup = [&](std::string_view key) { return domain::field_values::get(before, key); };
  const auto new_lookup = [&](std::string_view key) { return domain::field_values::get(after, key); };
  EXPECT_EQ(tasks_with_changed_due(w.definition, old_lookup, new_lookup, w.tasks, {}),
            std::vector<std::string>{"frist"});
  EXPECT_EQ(tasks_with_changed_due(w.definition, old_lookup, old_lookup, w.tasks, {}), std::vector<std::string>{});

  auto rules = json::from_text<std::vector<TaskRule>>(R"([{"id": "anfrage", "title": "Anfrage",
    "reask": {"on": ["termin"], "asked": ["anfrage"], "clears": ["fix"]}}])");
  ASSERT_TRUE(rules.has_value());
  w.definition.tasks = *rules;
  domain::FieldValues now{{"termin", FieldValue::text("morgen")}};
  const auto lookup = [&](std::string_view key) { return domain::field_values::get(now, key); };
  EXPECT_TRUE(reask_rules(w.definition, {"termin"}, lookup, w.tasks).empty());  // never asked yet
  w.tasks["anfrage:friedhof"].status = TS::completed;
  EXPECT_EQ(reask_rules(w.definition, {"termin"}, lookup, w.tasks).size(), 1u);
  EXPECT_TRUE(reask_rules(w.definition, {"anderes"}, lookup, w.tasks).empty());
  // A rule asked again is created by the requests, never by the evaluation.
  w.tasks.erase("frist");
  w.tasks.erase("grab:aushub");
  EXPECT_EQ(w.run(), (std::vector<ChangeKind>{}));
}

}  // namespace
}  // namespace pelora::workflow::engine
