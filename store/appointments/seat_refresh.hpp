#pragma once

// Writes on single appointments that the appointment services and the sync
// round make: re-planning an appointment's seats from its staffing need, and
// undoing a booking the server did not accept.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/staffing/staffing_need.hpp"
#include "store/appointments/appointment_reads.hpp"
#include "store/db/store.hpp"

namespace pelora::store {

// Re-plans the seats of a live appointment from its staffing need (the
// places it needs, in order): seats that still fit keep their number and
// person, new places get open seats, the appointment's staff are seated where
// they fit. Gives the numbers of the open seats it added; writes nothing and
// gives none when neither the seats nor the flag change. A missing or
// cancelled appointment is left alone.
Result<std::vector<std::uint32_t>> refresh_appointment_seats(Store& store, std::string_view tenant,
                                                             std::string_view appointment_id,
                                                             const std::vector<domain::SeatNeed>& needs,
                                                             bool video_unplaced);

// A pushed action the server refused, as the queue holds it.
struct RefusedAction {
  std::string op_id;
  std::string actor_id;
  std::string actor_name;
  std::string kind;  // the action's `type`
  // Of a book_appointment:
  std::string appointment_id;
  std::optional<std::string> case_id;
  std::optional<std::string> type_key;
  std::string title;
};

// Removes a refused booking (unless its whole case was refused), marks the
// action acknowledged and, for a booking without case, notes the removal in
// the activity log. Another kind of action is only acknowledged.
Status drop_refused_booking(Store& store, std::string_view tenant, const RefusedAction& action);

// Whether the appointment belongs to the cremation trip plan.
Result<bool> is_trip_appointment(Store& store, std::string_view tenant, std::string_view appointment_id);

// The name of the appointment's type when it exists, else the trimmed title.
Result<std::string> appointment_label(Connection& c, std::string_view tenant,
                                      const std::optional<std::string>& type_key, std::string_view title);

}  // namespace pelora::store
