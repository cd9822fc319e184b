#pragma once
// Row readers of lists that do more than copy columns: the vehicles (with
// their due date and JSON lists), the task types (with their stored action)
// and the approvers of staff members.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/codec/task_type_action.hpp"
#include "store/db/statement.hpp"
#include "support/time/date.hpp"

namespace pelora::store {

struct VehicleRow {
  std::string id;
  std::string name;
  std::string plate;
  std::optional<time::Date> tuev_due;
  bool active = true;
  std::optional<std::string> workshop_id;
  std::optional<std::string> kind_id;
  std::vector<std::string> uses;
  std::optional<std::uint8_t> coffins;
  std::vector<std::string> carriers;
  std::vector<std::string> company_ids;
  bool operator==(const VehicleRow&) const = default;
};

// The tenant's vehicles by name, then id. A JSON list that does not read is
// an empty list; a wrong column type, a coffin count outside 0 to 255 or a due
// date that does not parse (`Encoding`) fails the whole list.
Result<std::vector<VehicleRow>> vehicles(Connection& c, std::string_view tenant_id);

struct TaskTypeRow {
  std::string id;
  std::string key;
  std::string name;
  std::optional<std::string> activity_id;
  std::string kind;
  TaskTypeAction action;  // NULL: no action and no call
  std::optional<std::uint32_t> remind_before_hours;
  std::optional<std::uint32_t> escalate_after_hours;
  bool active = true;
  std::optional<std::uint32_t> tuev_days_before;
  std::optional<std::uint32_t> invoice_overdue_days;
  std::string subject;
  bool stock_low = false;
  bool operator==(const TaskTypeRow&) const = default;
};

// The tenant's task types by name regardless of letter case, then id. A
// stored action that does not read fails the list with `Encoding`.
Result<std::vector<TaskTypeRow>> task_types(Connection& c, std::string_view tenant_id);

// Staff id -> the ids of the people who approve for them, in stored order
// (an unreadable list is empty).
Result<std::unordered_map<std::string, std::vector<std::string>>> staff_approvers(Connection& c,
                                                                                   std::string_view tenant_id);

}  // namespace pelora::store
