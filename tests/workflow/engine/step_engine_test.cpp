#include <gtest/gtest.h>

#include "tests/workflow/engine/engine_world.hpp"

namespace pelora::workflow::engine {
namespace {

using domain::FieldValue;
using test::CaseWorld;
using test::state;
using S = StepState;
namespace ev = store::case_events;

std::string step(std::string_view id, std::string_view kind, std::string_view automation, std::string_view more = "") {
  return "{\"id\": \"" + std::string(id) + "\", \"name\": \"Schritt " + std::string(id) + "\", \"kind\": \"" +
         std::string(kind) + "\", \"automation\": \"" + std::string(automation) + "\"" +
         (more.empty() ? "" : ", " + std::string(more)) + "}";
}

std::string definition(const std::vector<std::string>& steps, std::string_view more = "") {
  std::string text = R"({"id": "d", "version": 2, "name": "D", "fields": [
    {"key": "a", "label": "A", "type": "text"},
    {"key": "kind", "label": "Art", "type": "choice", "options": [{"key": "erd", "label": "Erde"}]}
  ], "steps": [)";
  for (std::size_t i = 0; i < steps.size(); ++i) text += (i ? ", " : "") + steps[i];
  text += "]";
  if (!more.empty()) text += ", " + std::string(more);
  return text + "}";
}

const ev::CaseCreated kCreated{"d", 2};

TEST(StepEngine, AMilestoneCompletesInTheFirstPass) {
  CaseWorld w(definition({step("m", "milestone", "human_required")}));
  auto changes = w.event(kCreated);
  ASSERT_TRUE(changes.has_value());
  EXPECT_EQ(*changes, (std::vector<ChangeKind>{state("m", S::inactive, S::ready), state("m", S::ready, S::completed)}));
  EXPECT_EQ(w.action(), std::vector<ChangeKind>{});
}

TEST(StepEngine, ApplicabilityMovesStepsInAndOutOfNotApplicable) {
  CaseWorld w(definition(
      {step("s", "human_task", "human_required", R"("applies_when": [{"field": "kind", "one_of": ["erd"]}])")}));
  ASSERT_TRUE(w.event(kCreated).has_value());
  EXPECT_EQ(w.steps.at("s"), S::inactive);  // undecided stays inactive
  EXPECT_EQ(w.set("kind", FieldValue::text("feuer")),
            std::vector<ChangeKind>{state("s", S::inactive, S::not_applicable)});
  EXPECT_EQ(w.set("kind", std::nullopt), std::vector<ChangeKind>{state("s", S::not_applicable, S::inactive)});
  EXPECT_EQ(w.set("kind", FieldValue::text("erd")),
            (std::vector<ChangeKind>{state("s", S::inactive, S::ready),
                                     changes::OpenStepTask{"s", "Schritt s", AutomationLevel::HumanRequired}}));
}

TEST(StepEngine, AnAutomaticStepWaitsForItsRequiredField) {
  CaseWorld w(
      definition({step("auto", "human_task", "automatic", R"("fields": [{"path": "a", "required": true}])"),
                  step("next", "milestone", "human_required", R"("ready_when": [{"step_completed": "auto"}])")}));
  auto created = w.event(kCreated);
  ASSERT_TRUE(created.has_value());
  EXPECT_EQ(*created,
            (std::vector<ChangeKind>{state("auto", S::inactive, S::ready),
                                     changes::OpenStepTask{"auto", "Schritt auto", AutomationLevel::Automatic}}));
  w.values.emplace("a", FieldValue::text("da"));
  EXPECT_EQ(w.action(),
            (std::vector<ChangeKind>{state("auto", S::ready, S::completed), state("next", S::inactive, S::ready),
                                     state("next", S::ready, S::completed)}));
}

TEST(StepEngine, EventsAreCheckedAgainstTheStepAndItsState) {
  CaseWorld w(
      definition({step("m", "milestone", "human_required", R"("ready_when": [{"field_present": "a"}])"),
                  step("h", "human_task", "human_required", R"("fields": [{"path": "a", "required": true}])")}));
  ASSERT_TRUE(w.event(kCreated).has_value());
  w.steps["m"] = S::ready;
  struct Case {
    store::CaseEventPayload event;
    std::string message;
  };
  const Case cases[] = {
      {ev::TaskStarted{"m"}, "event task_started is not allowed for step `m` in state Ready"},
      {ev::TaskStarted{"x"}, "unknown step `x`"},
      {ev::TaskCompleted{"h"}, "step `h` cannot be completed, missing fields: [\"a\"]"},
      {ev::TaskReopened{"h"}, "event task_reopened is not allowed for step `h` in state Ready"},
      {ev::DocumentRequested{"brief"}, "unknown document `brief`"},
      {ev::CaseCreated{"d", 3}, "case is bound to d v3, engine was given d v2"},
  };
  for (const Case& c : cases) {
    auto r = w.event(c.event);
    ASSERT_FALSE(r.has_value()) << c.message;
    EXPECT_EQ(r.error().message(), c.message);
  }
  EXPECT_EQ(w.steps.at("h"), S::ready);  // nothing moved
}

TEST(StepEngine, SkippingReopeningAndCompleting) {
  CaseWorld w(definition({step("h", "human_task", "prepare_and_confirm",
                               R"("applies_when": [{"field": "kind", "not_one_of": ["feuer"]}])")}));
  w.values.emplace("kind", FieldValue::text("erd"));
  ASSERT_TRUE(w.event(kCreated).has_value());
  ASSERT_TRUE(w.event(ev::TaskStarted{"h"}).has_value());
  EXPECT_EQ(*w.event(ev::TaskCompleted{"h"}), std::vector<ChangeKind>{state("h", S::in_progress, S::completed)});
  // A completed step that still applies is not skipped.
  auto refused = w.event(ev::TaskSkipped{"h", "egal"});
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().message(), "event task_skipped is not allowed for step `h` in state Completed");
  EXPECT_EQ(*w.event(ev::TaskReopened{"h", "Korrektur"}),
            (std::vector<ChangeKind>{state("h", S::completed, S::in_progress),
                                     changes::OpenStepTask{"h", "Schritt h", AutomationLevel::PrepareAndConfirm}}));
  EXPECT_EQ(*w.event(ev::TaskSkipped{"h", "egal"}), std::vector<ChangeKind>{state("h", S::in_progress, S::skipped)});
  EXPECT_EQ(*w.event(ev::TaskReopened{"h", ""}),
            (std::vector<ChangeKind>{state("h", S::skipped, S::in_progress),
                                     changes::OpenStepTask{"h", "Schritt h", AutomationLevel::PrepareAndConfirm}}));
}

TEST(StepEngine, TheFirstStepOfAChoiceMakesIt) {
  CaseWorld w(definition({step("erd", "human_task", "human_required"), step("feuer", "human_task", "human_required")},
                         R"("choices": [{"id": "art", "label": "Art", "summary": "", "steps": ["erd", "feuer"]}])"));
  ASSERT_TRUE(w.event(kCreated).has_value());
  EXPECT_EQ(*w.event(ev::TaskCompleted{"erd"}),
            (std::vector<ChangeKind>{state("erd", S::ready, S::completed), changes::ChoiceMade{"art", "erd"}}));
  EXPECT_EQ(*w.event(ev::TaskCompleted{"feuer"}), std::vector<ChangeKind>{state("feuer", S::ready, S::completed)});
}

TEST(StepEngine, StoredStatesMustMatchTheDefinition) {
  CaseWorld w(definition({step("a", "milestone", "human_required"), step("b", "milestone", "human_required")}));
  w.steps.erase("b");
  auto r = w.event(ev::CaseDataUpdated{});
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message(), "unknown step `b`");
  // The re-evaluation after an action passes over the missing step.
  EXPECT_EQ(w.action(),
            (std::vector<ChangeKind>{state("a", S::inactive, S::ready), state("a", S::ready, S::completed)}));
  w.steps.emplace("b", S::inactive);
  w.steps.emplace("old", S::completed);
  r = w.event(ev::CaseDataUpdated{});
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message(), "unknown step `old`");
}

TEST(StepEngine, SavingNeedsTheFieldsRequiredToSave) {
  CaseWorld w(definition({step(
      "h", "human_task", "human_required",
      R"("fields": [{"path": "a", "required": false, "required_to_save": true}, {"path": "kind", "required": false, "required_to_save": true}])")}));
  auto r = w.event(kCreated);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message(), "step `h` cannot be completed, missing fields: [\"a\", \"kind\"]");
  w.values.emplace("a", FieldValue::text(""));  // any value will do
  w.values.emplace("kind", FieldValue::unknown());
  EXPECT_TRUE(w.event(kCreated).has_value());
}

TEST(StepEngine, DocumentsAreMadeOnceTheirConditionsHoldAndRenewedWhenTheirFieldsChange) {
  CaseWorld w(definition({step("h", "human_task", "human_required")},
                         R"("documents": [{"id": "auftrag", "name": "Auftrag", "template": "auftrag.typ",
                              "created_when": [{"step_completed": "h"}], "fields": ["a"]}])"));
  ASSERT_TRUE(w.event(kCreated).has_value());
  EXPECT_TRUE(w.documents.empty());
  w.values.emplace("a", FieldValue::text("eins"));
  auto done = w.event(ev::TaskCompleted{"h"});
  ASSERT_TRUE(done.has_value());
  ASSERT_EQ(done->size(), 2u);
  EXPECT_EQ((*done)[1],
            ChangeKind(changes::NewDocumentVersion{"auftrag", "auftrag.typ", {{"a", FieldValue::text("eins")}}}));
  EXPECT_EQ(w.set("kind", FieldValue::text("erd")), std::vector<ChangeKind>{});  // not one of its fields
  EXPECT_EQ(w.set("a", FieldValue::text("zwei")).size(), 1u);
  EXPECT_EQ(w.event(ev::DocumentRequested{"auftrag"})->size(), 1u);
}

TEST(StepEngine, LockStepsAndStepAssignees) {
  CaseWorld w(definition({step("frei", "human_task", "human_required"),
                          step("sperre", "human_task", "human_required", R"("lock": "Sperre")"),
                          step("zu", "human_task", "human_required", R"("lock": "Zu")")}));
  w.steps["zu"] = S::not_applicable;
  const auto lookup = [&](std::string_view key) { return w.get(key); };
  auto locked = filter_steps(w.definition, lookup, w.steps);
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_EQ(locked[0]->id, "sperre");
  w.steps.erase("sperre");  // no state counts as not finished
  EXPECT_EQ(filter_steps(w.definition, lookup, w.steps).size(), 1u);

  const domain::Schema schema;
  EXPECT_EQ(step_task_assignees(w.definition.steps[0], schema, lookup, std::vector<std::string>{}),
            StepTaskAssignees{});
  EXPECT_EQ(step_task_assignees(w.definition.steps[0], schema, lookup, std::vector<std::string>{"p1"}),
            (StepTaskAssignees{{"p1"}, false}));
}

}  // namespace
}  // namespace pelora::workflow::engine
