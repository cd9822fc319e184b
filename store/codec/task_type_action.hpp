#pragma once
// The automatic action of a task type (task_types.action_json): an e-mail
// written from a template when a task of the type opens, and, apart from it,
// whether the tasks of the type phone the contact that their rule names.
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "store/codec/error.hpp"
#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::store {

// Who receives the mail of a task type's action.
enum class SendTo : unsigned char { assignee, pool, admin, contact };

const json::Words& json_words(json::Type<SendTo>);

struct TaskAction {
  SendTo to = SendTo::assignee;
  std::string subject;  // templates
  std::string body;
  bool attach_auto = false;  // the mail carries the attachments that the task's rule names
  bool operator==(const TaskAction&) const = default;
};

struct TaskTypeAction {
  std::optional<TaskAction> action;
  bool call = false;
  bool operator==(const TaskTypeAction&) const = default;
};

// No action and no call is NULL.
std::optional<std::string> write_task_type_action(const TaskTypeAction& a);
std::expected<TaskTypeAction, json::Error> read_task_type_action(std::string_view text);
// NULL is no action and no call; a text that does not read fails with `Encoding`.
std::expected<TaskTypeAction, Error> task_type_action_of(const std::optional<std::string>& column);

}  // namespace pelora::store
