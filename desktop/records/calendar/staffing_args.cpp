#include "desktop/records/calendar/staffing_args.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<StaffingGroupInput>) {
  using R = StaffingGroupInput;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id").defaulted(),
      json::field<&R::name>("name"),
      json::field<&R::min_present>("min_present"),
      json::field<&R::members>("members"),
  };
  static constexpr json::Record record{"StaffingGroupInput", fields};
  return record;
}

const json::Record& json_record(json::Type<WorkWeekChange>) {
  using R = WorkWeekChange;
  static constexpr json::Field fields[] = {
      json::field<&R::from>("from"),
      json::field<&R::days>("days"),
  };
  static constexpr json::Record record{"WorkWeekChange", fields};
  return record;
}

}  // namespace pelora::desktop
