#pragma once
// What `edit_appointment` changes of a booked appointment. Every field may be left out;
// the appointment type and the place also tell "set to none" (null) from "unchanged"
// (absent), and both states travel into the queued change.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/codec/action.hpp"
#include "support/json/fwd.hpp"

namespace pelora::desktop {

struct AppointmentChange {
  store::TextChange type_key;
  std::optional<std::string> title;
  std::optional<std::string> at;  // the date-time text as sent; the service reads it
  std::optional<std::uint32_t> minutes;
  std::optional<std::vector<std::string>> staff;
  std::optional<std::vector<std::string>> rooms;
  store::TextChange location_id;
  std::optional<std::string> note;
  bool operator==(const AppointmentChange&) const = default;
};
const json::Record& json_record(json::Type<AppointmentChange>);

// The queued change of the appointment `id`, field by field.
store::actions::EditAppointment edit_of(std::string id, AppointmentChange change);

}  // namespace pelora::desktop
