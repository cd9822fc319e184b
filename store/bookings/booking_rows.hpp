#pragma once

// The readers that booking an appointment and drawing the calendar need
// beside the appointment rows themselves: the check of the appointment type
// and the header of a case shown in the calendar. They run on a connection
// and do no tenant guard of their own: the public store operations guard
// first.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/db/statement.hpp"

namespace pelora::store::bookings {

struct AppointmentTypeRow {
  std::string name;
  std::uint32_t before = 0;
  std::uint32_t after = 0;
  bool needs_case = false;
  bool active = true;
};
// The type with the given key; absent when unknown.
Result<std::optional<AppointmentTypeRow>> appointment_type(Connection& c, std::string_view tenant_id,
                                                           std::string_view key);

// Checks the type of a booking: an unknown key is `UnknownAppointmentType`, a
// retired type `RetiredAppointmentType`, and a type that needs a case given
// an appointment of no case (`has_case` false) `AppointmentNeedsCase`.
Result<AppointmentTypeRow> check_booking_type(Connection& c, std::string_view tenant_id, std::string_view key,
                                              bool has_case);

struct CalendarCase {
  std::optional<std::string> number;
  std::string definition_id;
  std::uint32_t definition_version = 0;
};
// The header of a case the calendar shows; absent for an unknown or trashed case.
Result<std::optional<CalendarCase>> calendar_case(Connection& c, std::string_view tenant_id, std::string_view case_id);

}  // namespace pelora::store::bookings
