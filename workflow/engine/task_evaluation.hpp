#pragma once
// The rule tasks of a case: which arise, when they fall due, who gets them,
// when they complete themselves and when they no longer apply.
#include <optional>
#include <string>
#include <vector>

#include "domain/schema/schema.hpp"
#include "workflow/definition/definition.hpp"
#include "workflow/engine/engine_change.hpp"
#include "workflow/rules/case_state.hpp"

namespace pelora::workflow::engine {

using rules::PlaceWorks;
using rules::StepStates;
using rules::TaskMap;

// A definition with what every evaluation of it needs: its task rules and
// its field schema, built once.
struct PreparedDefinition {
  explicit PreparedDefinition(const Definition& d);
  const Definition& definition;
  std::vector<TaskRule> rules;
  domain::Schema schema;
};

// The rule tasks' surroundings: the works of the case's places and the
// holiday region of the tenant.
struct TaskSetting {
  const PlaceWorks& places;
  domain::HolidayRegion region;
};

// Evaluates every task rule against the case and the working task map,
// appending the task changes to `out` in the order made and applying each
// to `tasks` at once, so that later rules see it.
void evaluate_task_rules(const PreparedDefinition& def, domain::ValueLookup lookup, const StepStates& steps,
                         TaskMap& tasks, const TaskSetting& setting, std::vector<ChangeKind>& out);

// The same over a copy of the task map: the task changes in the order made.
std::vector<ChangeKind> due_dates(const Definition& definition, domain::ValueLookup lookup, const StepStates& steps,
                                  TaskMap tasks, const TaskSetting& setting);

// One task change applied to a task map; other changes leave it alone.
void apply_task_change(TaskMap& tasks, const ChangeKind& change);

// Whether the rule's due time differs between two states of the case
// data, also when it exists in only one of them; no for a rule without `due`.
bool due_changed(const TaskRule& rule, domain::ValueLookup before, domain::ValueLookup after,
                 domain::HolidayRegion region);

// The keys of the open tasks whose rule's due time moved with a change.
std::vector<std::string> tasks_with_changed_due(const Definition& definition, domain::ValueLookup before,
                                                domain::ValueLookup after, const TaskMap& tasks,
                                                domain::HolidayRegion region);

// Whether a change asks a rule's party again: a changed `reask.on` key has a
// value now, the rule applies, and some task of an `asked` rule was
// completed or some `clears` field has a value.
bool reask_triggered(const TaskRule& rule, const std::vector<std::string>& changed, domain::ValueLookup lookup,
                     const TaskMap& tasks);
// The definition's own rules (not those made from deadlines) that a change
// asks again, in order.
std::vector<const TaskRule*> reask_rules(const Definition& definition, const std::vector<std::string>& changed,
                                         domain::ValueLookup lookup, const TaskMap& tasks);

}  // namespace pelora::workflow::engine
