#pragma once
// What the engine asks the store to write after an event or action, and the
// errors with which it refuses an event.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "domain/cases/field_value.hpp"
#include "workflow/definition/step.hpp"
#include "workflow/rules/case_state.hpp"

namespace pelora::workflow::engine {

using rules::StepState;
using rules::TaskStatus;

namespace changes {
// An open task for a human step.
struct OpenStepTask {
  std::string step;
  std::string name;
  AutomationLevel automation = AutomationLevel::HumanRequired;
  bool operator==(const OpenStepTask&) const = default;
};
struct NewDocumentVersion {
  std::string document;
  std::string template_;
  domain::FieldValues values;
  bool operator==(const NewDocumentVersion&) const = default;
};
struct StepStateChange {
  std::string step;
  StepState from = StepState::inactive;
  StepState to = StepState::inactive;
  bool operator==(const StepStateChange&) const = default;
};
// A rule task to insert; `subject` is the row id or the work it stands for.
struct NewTask {
  std::string key;
  std::string title;
  std::optional<std::string> type;
  std::optional<std::string> due_at;
  std::optional<std::string> subject;
  bool operator==(const NewTask&) const = default;
};
struct TaskStatusChange {
  std::string key;
  TaskStatus status = TaskStatus::open;
  bool closed_by_rule = false;
  bool operator==(const TaskStatusChange&) const = default;
};
struct TaskDue {
  std::string key;
  std::optional<std::string> due_at;
  bool operator==(const TaskDue&) const = default;
};
struct TaskAssignees {
  std::string key;
  std::vector<std::string> staff;
  bool operator==(const TaskAssignees&) const = default;
};
struct TaskTitle {
  std::string key;
  std::string title;
  std::optional<std::string> type;
  bool operator==(const TaskTitle&) const = default;
};
struct ChoiceMade {
  std::string choice;
  std::string step;
  bool operator==(const ChoiceMade&) const = default;
};
}  // namespace changes

using ChangeKind = std::variant<changes::OpenStepTask, changes::NewDocumentVersion, changes::StepStateChange,
                                changes::NewTask, changes::TaskStatusChange, changes::TaskDue, changes::TaskAssignees,
                                changes::TaskTitle, changes::ChoiceMade>;

// One change, with the logical time of the event or action that caused it.
struct EngineChange {
  ChangeKind change;
  std::int64_t logical_time = 0;
  bool operator==(const EngineChange&) const = default;
};

namespace engine_errors {
struct UnknownStep {
  std::string step;
  bool operator==(const UnknownStep&) const = default;
};
struct MissingFields {
  std::string step;
  std::vector<std::string> fields;
  bool operator==(const MissingFields&) const = default;
};
struct InvalidTransition {
  std::string step;
  std::string event;  // task_started, task_completed, task_skipped, task_reopened
  StepState state = StepState::inactive;
  bool operator==(const InvalidTransition&) const = default;
};
struct DefinitionMismatch {
  std::string expected_id;
  std::uint32_t expected_version = 0;
  std::string actual_id;
  std::uint32_t actual_version = 0;
  bool operator==(const DefinitionMismatch&) const = default;
};
struct UnknownDocument {
  std::string document;
  bool operator==(const UnknownDocument&) const = default;
};
}  // namespace engine_errors

struct EngineError {
  std::variant<engine_errors::UnknownStep, engine_errors::MissingFields, engine_errors::InvalidTransition,
               engine_errors::DefinitionMismatch, engine_errors::UnknownDocument>
      error;
  // "unknown step `x`", "step `x` cannot be completed, missing fields: [\"a\", \"b\"]", ...
  std::string message() const;
  bool operator==(const EngineError&) const = default;
};

}  // namespace pelora::workflow::engine
