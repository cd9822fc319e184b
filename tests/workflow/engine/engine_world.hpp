#pragma once
// A case held in memory for the engine: its definition, values, step states,
// tasks and documents, moved on by events and actions as the store would.
#include <set>
#include <string>

#include "tests/workflow/definition/fixture.hpp"
#include "workflow/engine/step_engine.hpp"

namespace pelora::workflow::engine::test {

struct CaseWorld {
  explicit CaseWorld(std::string_view definition_text)
      : definition(workflow::test::read_definition(definition_text)), steps(initial_step_states(definition)) {}

  Definition definition;
  domain::FieldValues values;
  StepStates steps;
  TaskMap tasks;
  PlaceWorks places;
  std::set<std::string, std::less<>> documents;
  domain::HolidayRegion region;
  std::int64_t clock = 0;

  std::optional<domain::FieldValue> get(std::string_view key) const { return domain::field_values::get(values, key); }

  // Applies the result as the store would and gives back the changes.
  std::vector<ChangeKind> keep(EngineResult r) {
    steps = std::move(r.steps);
    std::vector<ChangeKind> out;
    for (EngineChange& c : r.changes) {
      apply_task_change(tasks, c.change);
      if (const auto* d = std::get_if<changes::NewDocumentVersion>(&c.change)) documents.insert(d->document);
      out.push_back(std::move(c.change));
    }
    return out;
  }

  std::expected<std::vector<ChangeKind>, EngineError> event(const store::CaseEventPayload& e) {
    const auto lookup = [this](std::string_view key) { return get(key); };
    auto r = after_case_event({definition, lookup, documents, steps, tasks, places, region, ++clock}, e);
    if (!r) return std::unexpected(r.error());
    return keep(std::move(*r));
  }

  std::vector<ChangeKind> action() {
    const auto lookup = [this](std::string_view key) { return get(key); };
    return keep(after_action({definition, lookup, documents, steps, tasks, places, region, ++clock}));
  }

  // Sets (or with none clears) a value and records the data change.
  std::vector<ChangeKind> set(const std::string& key, std::optional<domain::FieldValue> v) {
    if (v)
      values.insert_or_assign(key, std::move(*v));
    else
      values.erase(key);
    auto r = event(store::case_events::CaseDataUpdated{{key}});
    EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().message());
    return r ? *r : std::vector<ChangeKind>{};
  }
};

inline ChangeKind state(std::string step, StepState from, StepState to) {
  return changes::StepStateChange{std::move(step), from, to};
}

}  // namespace pelora::workflow::engine::test
