#pragma once
// What the rules read of a running case besides its field values: the state
// of each step, the rule tasks by key, the works of its places, and the
// context in which step conditions are evaluated.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/calendar/holidays.hpp"
#include "domain/cases/case.hpp"
#include "store/codec/step_state.hpp"
#include "workflow/definition/task_rule.hpp"

namespace pelora::workflow::rules {

using store::StepState;
using store::TaskStatus;

// Completed, skipped and not applicable.
bool finished(StepState state);
// The word of a state in messages: "Inactive", "Ready", "InProgress", ...
std::string_view message_word(StepState state);

// Step id -> state, one entry per step of the definition.
using StepStates = std::map<std::string, StepState, std::less<>>;

// A rule task of the case as the rules see it.
struct TaskEntry {
  std::string title;
  std::optional<std::string> type_key;
  std::optional<std::string> due_at;  // RFC 3339
  std::vector<std::string> assignee_ids;
  TaskStatus status = TaskStatus::open;
  bool closed_by_rule = false;    // the engine completed it
  bool assignee_by_hand = false;  // a person set the assignees
  bool operator==(const TaskEntry&) const = default;
};

// Task key -> task: the rule id, or the rule id, a colon and the row or work.
using TaskMap = std::map<std::string, TaskEntry, std::less<>>;

// Place id -> the works done at that place.
using PlaceWorks = std::map<std::string, std::vector<std::string>, std::less<>>;

// A set of dependency kinds.
class DepKinds {
 public:
  constexpr DepKinds(std::initializer_list<DepKind> kinds) {
    for (DepKind k : kinds) bits_ |= bit(k);
  }
  constexpr bool has(DepKind k) const { return (bits_ & bit(k)) != 0; }

 private:
  static constexpr std::uint8_t bit(DepKind k) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(k)); }
  std::uint8_t bits_ = 0;
};

// Everything a step condition may read, for one evaluation.
struct EvalContext {
  domain::ValueLookup lookup;
  const std::vector<TaskRule>& rules;
  const StepStates& steps;
  const TaskMap& tasks;
  domain::HolidayRegion region;
  // Any value counts as present, also unknown (always so inside the engine).
  bool any_value = true;
};

}  // namespace pelora::workflow::rules
