#pragma once
// Step conditions over a running case (steps, tasks and fields), the
// dependencies built from them, the tests of a task rule, and their German
// texts.
#include <string>
#include <vector>

#include "domain/schema/schema.hpp"
#include "workflow/definition/definition.hpp"
#include "workflow/rules/case_state.hpp"

namespace pelora::workflow::rules {

bool holds(const EvalContext& ctx, const Condition& condition);

// A dependency counts while its `when` list is empty or holds.
bool counts(const Dependency& dependency, domain::ValueLookup lookup);

// Whether some counted dependency of the kinds has a condition that does not hold.
bool first_unmet_dependency(const std::vector<Dependency>& dependencies, DepKinds kinds, const EvalContext& ctx);

struct UnmetCondition {
  Condition condition;
  DepKind kind = DepKind::Hard;
  bool operator==(const UnmetCondition&) const = default;
};

// The conditions of `all_of` that do not hold, in order, each with the kind.
std::vector<UnmetCondition> unmet_conditions(const std::vector<Condition>& all_of, DepKind kind,
                                             const EvalContext& ctx);
// The same over every counted dependency of the kinds, in order.
std::vector<UnmetCondition> unmet_dependency_conditions(const std::vector<Dependency>& dependencies, DepKinds kinds,
                                                        const EvalContext& ctx);

// The rule's `when` holds (undecided does not) and its `unless` field, if
// any, has no value.
bool applies(const TaskRule& rule, domain::ValueLookup lookup);

// Whether the rule's done field says done: it has a value, and with
// `done_in_time` and a due time that value is a date or date-time not later
// than the due time.
bool done_by_field(const TaskRule& rule, domain::ValueLookup lookup, domain::HolidayRegion region);

// The German text of a step condition: step names, field labels, task
// titles, "nie", field-condition sentences; alternatives joined by " oder ".
std::string condition_label(const Definition& definition, const domain::Schema& schema, const Condition& condition);

}  // namespace pelora::workflow::rules
