#pragma once

// Row readers of the staff master data (`staff`, `leave_entitlements`,
// `activities`) and of the staffing tables (`seat_requests`,
// `staffing_needs`, `staffing_groups`). They run on a connection and do no
// tenant guard of their own: the public store operations that use them guard
// first.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/staffing/staffing_need.hpp"
#include "store/db/statement.hpp"

namespace pelora::store::staff {

// The employment as stored: "aushilfe" and "reserve" exactly, every other text "fest".
domain::StaffEmployment employment_of(std::string_view stored);

struct Person {
  std::string id;
  std::string name;
  bool active = true;
  std::vector<std::string> activities;
  std::string company_id;
  std::vector<std::string> branch_ids;
  std::vector<std::string> task_types;
  std::string phone;
  std::string email;
  domain::StaffEmployment employment = domain::StaffEmployment::Fest;
  domain::StaffShiftPlan shift_plan;
};
// Every person of the tenant by name, then id.
Result<std::vector<Person>> staff_list(Connection& c, std::string_view tenant_id);

struct PersonCheck {
  std::string name;
  bool active = true;
};
// Name and active flag of one person; absent when unknown.
Result<std::optional<PersonCheck>> person(Connection& c, std::string_view tenant_id, std::string_view staff_id);
// A person placed on a seat or into an appointment's staff: an unknown one is
// `UnknownStaff`, a retired one `AppointmentStaffRetired`; gives the name.
Result<std::string> check_bookable_person(Connection& c, std::string_view tenant_id, std::string_view staff_id);

struct LeaveEntitlement {
  std::string staff_id;
  std::int32_t year = 0;
  std::uint32_t days = 0;
  std::uint32_t carry_over = 0;
  bool carry_auto = true;
  bool operator==(const LeaveEntitlement&) const = default;
};
// Every entitlement by person, then year.
Result<std::vector<LeaveEntitlement>> leave_entitlements(Connection& c, std::string_view tenant_id);

struct Activity {
  std::string id;
  std::string key;
  std::string name;
  bool active = true;
  bool operator==(const Activity&) const = default;
};
// Every activity by name ignoring case, then id.
Result<std::vector<Activity>> activities(Connection& c, std::string_view tenant_id);

// What became of a seat request: the exact words, every other text open.
enum class RequestState : std::uint8_t { Open, Accepted, Declined, Filled, Withdrawn, Cancelled, Unreachable };
RequestState request_state_of(std::string_view stored);

// For each person asked, the sequence number of their latest request that
// reached them (unreachable ones do not count). Nobody asked: no entry.
Result<std::map<std::string, std::int64_t>> last_request_per_person(Connection& c, std::string_view tenant_id);

struct StaffingNeedRow {
  std::string type_key;
  std::string variant;
  std::string location_id;
  std::string seats;  // JSON as stored, decoded by the caller
  std::optional<std::string> helper;
  std::string note;
  std::string task_title;
  std::uint8_t priority = 0;
  bool same_day_info = false;
};
// Every staffing need by type, variant and place; a priority outside 0..255
// fails the read.
Result<std::vector<StaffingNeedRow>> staffing_needs(Connection& c, std::string_view tenant_id);

struct StaffingGroup {
  std::string id;
  std::string name;
  std::uint32_t min_present = 1;
  std::vector<std::string> members;
  bool operator==(const StaffingGroup&) const = default;
};
// Every staffing group by name, then id.
Result<std::vector<StaffingGroup>> staffing_groups(Connection& c, std::string_view tenant_id);

}  // namespace pelora::store::staff
