#pragma once

// Staff as the server sends it in a pull page: the people with their work
// weeks, the activities they can do, their absences and their leave.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/calendar/work_calendar.hpp"
#include "domain/staffing/staffing_need.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

struct StaffImage {
  std::string id;
  std::string name;
  bool active = false;
  std::int64_t change_seq = 0;
  std::vector<std::string> activities;
  std::vector<std::string> approvers;  // who decide the person's absence requests, in turn
  // Ascending by `from`, one entry per date: of entries with the same date
  // the last one sent is kept. Empty: Monday to Friday.
  std::vector<domain::WorkWeekFrom> workweeks;
  std::string company_id = "f1";
  std::vector<std::string> branch_ids;  // empty: every branch
  std::vector<std::string> task_types;
  std::string phone;
  std::string email;
  domain::StaffEmployment employment = domain::StaffEmployment::Fest;
  bool operator==(const StaffImage&) const = default;
};

struct ActivityImage {
  std::string id;
  std::string key;
  std::string name;
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  bool operator==(const ActivityImage&) const = default;
};

// Kinds and states are taken as sent; the store's tables check them.
struct AbsenceImage {
  std::string id;
  std::string staff_id;
  std::string kind;       // "urlaub", "frei", "krank", "abwesend"
  std::string from_date;  // both days included
  std::string to_date;
  std::string state;  // "beantragt", "genehmigt", "abgelehnt", "zurueckgenommen"
  std::optional<std::string> deputy_id;
  std::optional<std::string> waiting_for;  // none while requested: an administrator decides
  std::string requested_by;
  std::string requested_at;
  std::optional<std::string> decided_by;
  std::optional<std::string> decided_at;
  std::optional<std::string> note;
  std::int64_t change_seq = 0;
  bool half = false;  // half of a single day
  bool operator==(const AbsenceImage&) const = default;
};

struct LeaveEntitlementImage {
  std::string staff_id;
  std::int32_t year = 0;
  std::uint32_t days = 0;
  std::optional<std::uint32_t> carry_over;  // none: computed
  std::int64_t change_seq = 0;
  bool operator==(const LeaveEntitlementImage&) const = default;
};

const json::Record& json_record(json::Type<StaffImage>);
const json::Record& json_record(json::Type<ActivityImage>);
const json::Record& json_record(json::Type<AbsenceImage>);
const json::Record& json_record(json::Type<LeaveEntitlementImage>);

}  // namespace pelora::sync
