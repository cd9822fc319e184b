#pragma once
// Row readers of lists that do more than copy columns: the vehicles (with
// their due date and JSON lists) and the approvers of staff members.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/statement.hpp"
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

// Staff id -> the ids of the people who approve for them, in stored order
// (an unreadable list is empty).
Result<std::unordered_map<std::string, std::vector<std::string>>> staff_approvers(Connection& c,
                                                                                   std::string_view tenant_id);

}  // namespace pelora::store
