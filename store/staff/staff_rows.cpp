#include "store/staff/staff_rows.hpp"

#include <utility>

#include "store/codec/columns/seat_columns.hpp"
#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store::staff {

domain::StaffEmployment employment_of(std::string_view stored) {
  if (stored == "aushilfe") return domain::StaffEmployment::Aushilfe;
  if (stored == "reserve") return domain::StaffEmployment::Reserve;
  return domain::StaffEmployment::Fest;
}

namespace {

constexpr auto kPersonRow = column_table(
    column<&Person::id>("id"), column<&Person::name>("name"), column<&Person::active>("active"),
    column<&Person::activities, text_list_of>("activities"), column<&Person::company_id>("company_id"),
    column<&Person::branch_ids, text_list_of>("branch_ids"), column<&Person::task_types, text_list_of>("task_types"),
    column<&Person::phone>("phone"), column<&Person::email>("email"),
    column<&Person::employment, employment_of>("employment"), column<&Person::shift_plan, shift_plan_of>("shift_plan"));

constexpr auto kPersonCheckRow =
    column_table(column<&PersonCheck::name>("name"), column<&PersonCheck::active>("active"));

constexpr auto kLeaveEntitlementRow =
    column_table(column<&LeaveEntitlement::staff_id>("staff_id"), column<&LeaveEntitlement::year>("year"),
                 column<&LeaveEntitlement::days>("days"), column<&LeaveEntitlement::carry_over>("carry_over"),
                 column<&LeaveEntitlement::carry_auto>("carry_auto"));

constexpr auto kActivityRow = column_table(column<&Activity::id>("id"), column<&Activity::key>("key"),
                                           column<&Activity::name>("name"), column<&Activity::active>("active"));

using LastRequest = std::pair<std::string, std::int64_t>;
constexpr auto kLastRequestRow =
    column_table(column<&LastRequest::first>("staff_id"), column<&LastRequest::second>("MAX(seq)"));

constexpr auto kStaffingNeedRow =
    column_table(column<&StaffingNeedRow::type_key>("type_key"), column<&StaffingNeedRow::variant>("variant"),
                 column<&StaffingNeedRow::location_id>("location_id"), column<&StaffingNeedRow::seats>("seats"),
                 column<&StaffingNeedRow::helper>("helper"), column<&StaffingNeedRow::note>("note"),
                 column<&StaffingNeedRow::task_title>("task_title"), column<&StaffingNeedRow::priority>("priority"),
                 column<&StaffingNeedRow::same_day_info>("same_day_info"));

constexpr auto kStaffingGroupRow = column_table(column<&StaffingGroup::id>("id"), column<&StaffingGroup::name>("name"),
                                                column<&StaffingGroup::min_present>("min_present"),
                                                column<&StaffingGroup::members, text_list_of>("members"));

}  // namespace

Result<std::vector<Person>> staff_list(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kPersonRow.select("FROM staff WHERE tenant_id = ?1 ORDER BY name, id"), {tenant_id}, kPersonRow);
}

Result<std::optional<PersonCheck>> person(Connection& c, std::string_view tenant_id, std::string_view staff_id) {
  return query_optional_row(c, kPersonCheckRow.select("FROM staff WHERE tenant_id = ?1 AND id = ?2"),
                            {tenant_id, staff_id}, kPersonCheckRow);
}

Result<std::string> check_bookable_person(Connection& c, std::string_view tenant_id, std::string_view staff_id) {
  auto p = person(c, tenant_id, staff_id);
  if (!p) return std::unexpected(std::move(p.error()));
  if (!*p) return std::unexpected(Error::make<ErrorCode::UnknownStaff>(std::string(staff_id)));
  if (!(*p)->active) return std::unexpected(Error::make<ErrorCode::AppointmentStaffRetired>((*p)->name));
  return std::move((*p)->name);
}

Result<std::vector<LeaveEntitlement>> leave_entitlements(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    kLeaveEntitlementRow.select("FROM leave_entitlements WHERE tenant_id = ?1 ORDER BY staff_id, year"),
                    {tenant_id}, kLeaveEntitlementRow);
}

Result<std::vector<Activity>> activities(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kActivityRow.select("FROM activities WHERE tenant_id = ?1 ORDER BY name COLLATE NOCASE, id"),
                    {tenant_id}, kActivityRow);
}

RequestState request_state_of(std::string_view stored) {
  if (stored == "accepted") return RequestState::Accepted;
  if (stored == "declined") return RequestState::Declined;
  if (stored == "filled") return RequestState::Filled;
  if (stored == "withdrawn") return RequestState::Withdrawn;
  if (stored == "cancelled") return RequestState::Cancelled;
  if (stored == "unreachable") return RequestState::Unreachable;
  return RequestState::Open;
}

Result<std::map<std::string, std::int64_t>> last_request_per_person(Connection& c, std::string_view tenant_id) {
  auto rows = query_rows(
      c, kLastRequestRow.select("FROM seat_requests WHERE tenant_id = ?1 AND state <> 'unreachable' GROUP BY staff_id"),
      {tenant_id}, kLastRequestRow);
  if (!rows) return std::unexpected(std::move(rows.error()));
  return std::map<std::string, std::int64_t>(std::make_move_iterator(rows->begin()),
                                             std::make_move_iterator(rows->end()));
}

Result<std::vector<StaffingNeedRow>> staffing_needs(Connection& c, std::string_view tenant_id) {
  return query_rows(
      c, kStaffingNeedRow.select("FROM staffing_needs WHERE tenant_id = ?1 ORDER BY type_key, variant, location_id"),
      {tenant_id}, kStaffingNeedRow);
}

Result<std::vector<StaffingGroup>> staffing_groups(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kStaffingGroupRow.select("FROM staffing_groups WHERE tenant_id = ?1 ORDER BY name, id"),
                    {tenant_id}, kStaffingGroupRow);
}

}  // namespace pelora::store::staff
