#pragma once

// The small row readers over `tasks`, `task_types` and `vehicles` that the
// task writers run before they open, move or edit a task. They run on a
// connection and do no tenant guard of their own: the public store
// operations that use them guard first.

#include <optional>
#include <string>
#include <string_view>

#include "store/cases/case_records.hpp"
#include "store/codec/task_ref.hpp"
#include "store/db/statement.hpp"

namespace pelora::store::tasks {

// The case of a task; absent for a task of no case. An unknown task fails
// with `UnknownTask` carrying the asked id.
Result<std::optional<std::string>> task_case(Connection& c, std::string_view tenant_id, std::string_view task_id);

// The task a reference names: by its id; or in a case, the newest task of
// the rule or of the step. Absent when it names no task.
Result<std::optional<TaskRecord>> task_by_ref(Connection& c, std::string_view tenant_id, const TaskRef& ref);

struct TaskTypeCheck {
  std::string name;
  bool active = true;
};

// Checks the type a task is given: an unknown key is `UnknownTaskType`, a type
// that belongs to another subject than `subject` ("case", "vehicle",
// "invoice" or "none") is `TaskTypeOtherSubject` with its name and subject.
Result<TaskTypeCheck> check_task_type(Connection& c, std::string_view tenant_id, std::string_view key,
                                      std::string_view subject);

// Checks the vehicle a task is about: an unknown one is `UnknownVehicle`, a
// retired one `RetiredVehicleTask`.
Status check_task_vehicle(Connection& c, std::string_view tenant_id, std::string_view vehicle_id);

}  // namespace pelora::store::tasks
