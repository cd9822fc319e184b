#pragma once

// The staff's absences as the server computes them: absence items with their
// approvals, conflicts and remaining leave, understaffed periods, people to
// choose, leave accounts, the team view, the hints for a planned absence and
// the saved staffing groups. Days and words stay the texts the server sent.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/calendar/work_calendar.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

struct ApprovalView {
  std::string name;
  std::string at;
  bool operator==(const ApprovalView&) const = default;
};

// A staffing group with which an absence conflicts, and when.
struct AbsenceConflict {
  std::string group_id;
  std::string group;
  std::string from;
  std::string to;
  std::string text;
  bool operator==(const AbsenceConflict&) const = default;
};

struct YearRemaining {
  std::int32_t year = 0;
  double days = 0;
  bool operator==(const YearRemaining&) const = default;
};

struct AbsenceItem {
  std::string id;
  std::string staff_id;
  std::string name;
  std::string label;  // "Urlaub", "Krank", …
  std::string from;
  std::string to;
  std::string state;  // "beantragt", "genehmigt", …
  std::optional<std::string> waiting_for;
  std::optional<std::string> deputy_id;
  std::optional<std::string> deputy;
  std::optional<std::string> note;
  std::vector<ApprovalView> approvals;
  std::vector<AbsenceConflict> conflicts;
  bool can_withdraw = false;
  double workdays = 0;
  std::vector<YearRemaining> remaining_after;
  bool half = false;
  bool operator==(const AbsenceItem&) const = default;
};

// A period in which a staffing group is short of staff.
struct Understaffed {
  std::string group_id;
  std::string group;
  std::string from;
  std::string to;
  std::string short_text;  // how many are present against the minimum
  std::string text;
  bool pending = false;
  std::vector<std::string> members;
  bool operator==(const Understaffed&) const = default;
};

// A person offered for choice.
struct PersonOption {
  std::string id;
  std::string name;
  std::optional<std::string> company_id;
  std::vector<std::string> branch_ids;
  std::optional<std::string> company_name;
  bool operator==(const PersonOption&) const = default;
};

// A member of a staffing group.
struct RulePerson {
  std::string id;
  std::string name;
  bool active = false;
  bool operator==(const RulePerson&) const = default;
};

// One person's leave in one year; entitlement in whole days, the rest in
// (half) days.
struct LeaveAccount {
  std::int32_t year = 0;
  std::uint32_t days = 0;
  double carry_over = 0;
  bool carry_over_auto = false;
  bool carry_over_first_year = false;
  double total = 0;
  double taken = 0;
  double planned = 0;
  double requested = 0;
  double remaining = 0;
  bool operator==(const LeaveAccount&) const = default;
};

// One line of the list of everyone's leave accounts.
struct LeaveAccountRow {
  std::string staff_id;
  std::string name;
  std::uint32_t days = 0;
  double carry_over = 0;
  bool carry_over_auto = false;
  bool carry_over_first_year = false;
  double remaining = 0;
  bool operator==(const LeaveAccountRow&) const = default;
};

struct TeamView {
  std::string me;
  std::string person;  // whose absences and account the view shows
  bool may_decide_all = false;
  bool may_manage_team = false;
  std::vector<PersonOption> staff;
  std::vector<AbsenceItem> requests;
  std::vector<AbsenceItem> mine;
  std::vector<AbsenceItem> upcoming;
  std::vector<Understaffed> understaffed;
  LeaveAccount account;
  bool has_absences = false;
  bool operator==(const TeamView&) const = default;
};

struct AbsenceHints {
  std::vector<AbsenceConflict> conflicts;
  std::vector<PersonOption> suggestions;
  std::vector<PersonOption> others;
  double workdays = 0;
  std::vector<YearRemaining> remaining_after;
  std::vector<domain::DayOff> days_off;
  bool operator==(const AbsenceHints&) const = default;
};

struct StaffingGroupView {
  std::string id;
  std::string name;
  std::uint32_t min_present = 0;
  std::vector<RulePerson> members;
  bool operator==(const StaffingGroupView&) const = default;
};

struct StaffingGroupsView {
  std::string version;
  std::vector<StaffingGroupView> groups;
  bool operator==(const StaffingGroupsView&) const = default;
};

const json::Record& json_record(json::Type<ApprovalView>);
const json::Record& json_record(json::Type<AbsenceConflict>);
const json::Record& json_record(json::Type<YearRemaining>);
const json::Record& json_record(json::Type<AbsenceItem>);
const json::Record& json_record(json::Type<Understaffed>);
const json::Record& json_record(json::Type<PersonOption>);
const json::Record& json_record(json::Type<RulePerson>);
const json::Record& json_record(json::Type<LeaveAccount>);
const json::Record& json_record(json::Type<LeaveAccountRow>);
const json::Record& json_record(json::Type<TeamView>);
const json::Record& json_record(json::Type<AbsenceHints>);
const json::Record& json_record(json::Type<StaffingGroupView>);
const json::Record& json_record(json::Type<StaffingGroupsView>);

}  // namespace pelora::sync
