#pragma once
// Staffing groups and changes of the work week, as the staff commands take them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

struct StaffingGroupInput {
  std::optional<std::string> id;
  std::string name;
  std::uint32_t min_present = 0;
  std::vector<std::string> members;
  bool operator==(const StaffingGroupInput&) const = default;
};
const json::Record& json_record(json::Type<StaffingGroupInput>);

// From when the working days change; the date is read by the command.
struct WorkWeekChange {
  std::string from;
  std::vector<std::uint8_t> days;
  bool operator==(const WorkWeekChange&) const = default;
};
const json::Record& json_record(json::Type<WorkWeekChange>);

}  // namespace pelora::desktop
