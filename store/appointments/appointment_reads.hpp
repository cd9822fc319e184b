#pragma once

// Appointments in the cuts the calendar, the case view and the staffing
// pages need: one that the person may see, those of a case, of cases, of a
// date window, and the upcoming ones with seats; the appointment types, the
// process's own appointment values and the busy times from outside
// calendars.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/staffing/appointment_seat.hpp"
#include "store/codec/busy_blocks.hpp"
#include "store/db/store.hpp"

namespace pelora::store {

struct Appointment {
  std::string id;
  std::optional<std::string> case_id;  // an empty column is no case
  std::string type_key;
  std::string title;
  std::string at;
  std::uint32_t minutes = 0;
  std::uint32_t before = 0;
  std::uint32_t after = 0;
  std::vector<std::string> staff;
  std::optional<std::string> location_id;
  std::string note;
  std::string created_by;
  std::string created_at;
  std::optional<std::string> removed_at;
  std::vector<std::string> rooms;
  std::vector<domain::AppointmentSeat> seats;
  std::uint32_t helpers = 0;
  bool video = false;
  bool video_unplaced = false;
  std::uint32_t next_seat = 0;
  bool operator==(const Appointment&) const = default;
};
// The appointment by id, cancelled ones included; absent when there is none.
Result<std::optional<Appointment>> read_appointment(Connection& c, std::string_view tenant, std::string_view id);

// One appointment the person may see; a missing or invisible one is
// `UnknownAppointment` with the asked id alike.
Result<Appointment> appointment_for_actor(Store& store, std::string_view tenant, std::string_view id);
Result<std::vector<Appointment>> case_appointments(Store& store, std::string_view tenant, std::string_view case_id);
// The live appointments from the day 15 days before `start` to the end of
// the day after `end`, without those of trashed cases.
Result<std::vector<Appointment>> appointments_between(Store& store, std::string_view tenant, std::string_view start,
                                                      std::string_view end);
Result<std::vector<Appointment>> appointments_of_cases(Store& store, std::string_view tenant,
                                                       const std::vector<std::string>& case_ids);
Result<std::vector<Appointment>> seated_appointments_from(Store& store, std::string_view tenant,
                                                          std::string_view from);

struct AppointmentType {
  std::string key, name;
  std::uint32_t minutes = 0, before = 0, after = 0;
  std::string color;
  bool needs_case = false;
  bool active = true;
  bool operator==(const AppointmentType&) const = default;
};
// By name ignoring case, then key.
Result<std::vector<AppointmentType>> appointment_types(Store& store, std::string_view tenant);

struct FlowAppointmentType {
  std::string field;
  std::optional<std::string> title, color;
  std::optional<std::uint32_t> minutes, before, after;  // absent: as in the process
  bool operator==(const FlowAppointmentType&) const = default;
};
Result<std::vector<FlowAppointmentType>> flow_appointment_types(Store& store, std::string_view tenant);

using BusyBlocks = OutsideBusy;
// Every person's busy times from outside calendars; people without any are left out.
Result<std::vector<BusyBlocks>> outside_busy_blocks(Store& store, std::string_view tenant);

// Drops the appointments whose case is in the trash, keeping the order.
Status without_trashed_cases(Connection& c, std::string_view tenant, std::vector<Appointment>& list);

}  // namespace pelora::store
