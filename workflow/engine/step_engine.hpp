#pragma once
// The engine that moves a case through its process: it applies a step event
// (started, completed, skipped, reopened), re-evaluates every step against
// the case data, lets the task rules open and close their tasks, and decides
// which documents to create. It writes nothing: it returns the changes and
// the new step states, which the store writes in the transaction that caused
// them.
#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/codec/case_event.hpp"
#include "workflow/definition/definition.hpp"
#include "workflow/engine/engine_change.hpp"
#include "workflow/engine/task_evaluation.hpp"

namespace pelora::workflow::engine {

// A case as stored before an event or action.
struct CaseSnapshot {
  const Definition& definition;
  domain::ValueLookup lookup;
  const std::set<std::string, std::less<>>& documents;  // ids of the documents the case has
  const StepStates& steps;
  const TaskMap& tasks;
  const PlaceWorks& places;
  domain::HolidayRegion region;
  std::int64_t logical_time = 0;  // copied into every change
};

struct EngineResult {
  std::vector<EngineChange> changes;
  StepStates steps;
};

// A recorded case event: its own transition is checked and applied, then the
// whole case is re-evaluated. A refused event leaves nothing changed.
std::expected<EngineResult, EngineError> after_case_event(const CaseSnapshot& snapshot,
                                                          const store::CaseEventPayload& event);

// An action that changed the case without a step event: only the
// re-evaluation runs, as for a data change that names no fields.
EngineResult after_action(const CaseSnapshot& snapshot);

// Every step of the definition, inactive: the states of a new case.
StepStates initial_step_states(const Definition& definition);

// The steps, in order, that carry a lock, whose `applies_when` holds and that
// are not finished (a step without a state is not); the first is the case's
// current lock.
std::vector<const Step*> filter_steps(const Definition& definition, domain::ValueLookup lookup,
                                      const StepStates& steps);

struct StepTaskAssignees {
  std::vector<std::string> staff;
  bool from_field = false;  // the ids come from the step's `assignee_from`
  bool operator==(const StepTaskAssignees&) const = default;
};

// The assignees of a step's task: the ids given, else the staff its
// `assignee_from` field names.
StepTaskAssignees step_task_assignees(const Step& step, const domain::Schema& schema, domain::ValueLookup lookup,
                                      const std::optional<std::vector<std::string>>& given);

// The field keys whose field is shown and has a value, with their values.
domain::FieldValues listed_values(const std::vector<std::string>& keys, const domain::Schema& schema,
                                  domain::ValueLookup lookup);

}  // namespace pelora::workflow::engine
