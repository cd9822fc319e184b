#pragma once
// The reference to one task that task actions carry: by the step of a case,
// by the rule that created it in a case, or by the task's own id.
#include <string>
#include <variant>

namespace pelora::store {

namespace task_refs {
struct Step {
  std::string case_id;
  std::string step;
  bool operator==(const Step&) const = default;
};
struct Rule {
  std::string case_id;
  std::string rule;
  bool operator==(const Rule&) const = default;
};
struct Id {
  std::string task_id;
  bool operator==(const Id&) const = default;
};
}  // namespace task_refs

struct TaskRef : std::variant<task_refs::Step, task_refs::Rule, task_refs::Id> {
  using variant::variant;
  using Step = task_refs::Step;
  using Rule = task_refs::Rule;
  using Id = task_refs::Id;
};

}  // namespace pelora::store
