#pragma once

// What the outbox planner reads to plan a task's automatic mail: the task's
// rule, the task type's stored action, the case number for the label, and
// the recipient it resolves (a place, a vehicle's workshop, a parish office,
// a branch). Address lists never fail on stored text that does not read:
// they are then empty.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/masterdata/branches.hpp"
#include "store/masterdata/cemetery_offices.hpp"
#include "store/db/store.hpp"

namespace pelora::store::mail {

// The rule a task was made by: absent for an unknown task, an inner absence
// for a task made without a rule.
Result<std::optional<std::optional<std::string>>> task_rule(Store& store, std::string_view tenant,
                                                            std::string_view task_id);

struct RuleTask {
  std::string id;
  std::string rule_id;
  bool operator==(const RuleTask&) const = default;
};
// The open tasks of the case made by a rule whose message has no outcome yet.
Result<std::vector<RuleTask>> open_rule_tasks(Store& store, std::string_view tenant, std::string_view case_id);

struct TaskTypeAction {
  std::string kind;
  std::optional<std::string> action_json;  // stored as text, decoded by the outbox
  bool operator==(const TaskTypeAction&) const = default;
};
// An active task type by key; absent when unknown or retired.
Result<std::optional<TaskTypeAction>> active_task_type(Store& store, std::string_view tenant, std::string_view key);

// The number of a case: absent for an unknown case, an inner absence while
// it has none.
Result<std::optional<std::optional<std::string>>> case_number(Store& store, std::string_view tenant,
                                                              std::string_view case_id);

// A recipient with its addresses in stored order and its main phone.
struct Recipient {
  std::string name;
  std::vector<std::string> addresses;
  std::optional<std::string> phone;
  bool active = true;
  bool operator==(const Recipient&) const = default;
};
Result<std::optional<Recipient>> recipient_place(Store& store, std::string_view tenant, std::string_view place_id);
// The workshop of a vehicle; absent when it has none.
Result<std::optional<Recipient>> vehicle_workshop(Store& store, std::string_view tenant, std::string_view vehicle_id);
Result<std::optional<Recipient>> recipient_parish_office(Store& store, std::string_view tenant,
                                                         std::string_view office_id);
// A branch's address and phone, each its own if it holds more than white
// space, else its firm's.
Result<std::optional<Recipient>> recipient_branch(Store& store, std::string_view tenant, std::string_view branch_id);

// A cemetery administration whose notices a task sends;
// `UnknownCemeteryOffice` with the id when there is none.
Result<cemetery::Administration> cemetery_office(Store& store, std::string_view tenant, std::string_view office_id);
// A branch whole, for the recipients a task's message names; absent when unknown.
Result<std::optional<branches::BranchRecord>> branch(Store& store, std::string_view tenant, std::string_view branch_id);
// Every branch by name, then id; the first branch that does not read fails the list.
Result<std::vector<branches::BranchRecord>> all_branches(Store& store, std::string_view tenant);

// A place as a task's recipient, with its e-mail list as stored.
struct TaskRecipientPlace {
  std::string name;
  std::string emails_json;
  std::optional<std::string> phone;
  bool active = true;
  bool operator==(const TaskRecipientPlace&) const = default;
};
Result<std::optional<TaskRecipientPlace>> task_recipient_place(Store& store, std::string_view tenant,
                                                               std::string_view place_id);
// The e-mail list of a place as stored.
Result<std::optional<std::string>> place_emails(Store& store, std::string_view tenant, std::string_view place_id);

}  // namespace pelora::store::mail
