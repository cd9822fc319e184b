#pragma once
// What `task_action` does to a step of a case. Not the automatic action of a task type.
#include "support/json/fwd.hpp"

namespace pelora::desktop {

enum class TaskAction { start, complete, skip, reopen };
const json::Words& json_words(json::Type<TaskAction>);

}  // namespace pelora::desktop
