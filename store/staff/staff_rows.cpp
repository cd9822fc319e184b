#include "store/staff/staff_rows.hpp"

#include <fmt/format.h>

#include <limits>
#include <utility>

#include "store/codec/columns/seat_columns.hpp"
#include "store/codec/text_list.hpp"

namespace pelora::store::staff {

domain::StaffEmployment employment_of(std::string_view stored) {
  if (stored == "aushilfe") return domain::StaffEmployment::Aushilfe;
  if (stored == "reserve") return domain::StaffEmployment::Reserve;
  return domain::StaffEmployment::Fest;
}

Result<std::vector<Person>> staff_list(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    "SELECT id, name, active, activities, company_id, branch_ids, task_types, phone, email, "
                    "employment, shift_plan FROM staff WHERE tenant_id = ?1 ORDER BY name, id",
                    {tenant_id}, [](const Row& r) -> Result<Person> {
                      Columns k(r);
                      Person p;
                      p.id = k.text(0);
                      p.name = k.text(1);
                      p.active = k.flag(2);
                      p.activities = text_list_of(k.text(3));
                      p.company_id = k.text(4);
                      p.branch_ids = text_list_of(k.text(5));
                      p.task_types = text_list_of(k.text(6));
                      p.phone = k.text(7);
                      p.email = k.text(8);
                      p.employment = employment_of(k.text(9));
                      p.shift_plan = shift_plan_of(k.text(10));
                      return k.done(std::move(p));
                    });
}

Result<std::optional<PersonCheck>> person(Connection& c, std::string_view tenant_id, std::string_view staff_id) {
  return query_optional_row(c, "SELECT name, active FROM staff WHERE tenant_id = ?1 AND id = ?2", {tenant_id, staff_id},
                            [](const Row& r) -> Result<PersonCheck> {
                              Columns k(r);
                              PersonCheck p{k.text(0), k.flag(1)};
                              return k.done(std::move(p));
                            });
}

Result<std::string> check_bookable_person(Connection& c, std::string_view tenant_id, std::string_view staff_id) {
  auto p = person(c, tenant_id, staff_id);
  if (!p) return std::unexpected(std::move(p.error()));
  if (!*p) return std::unexpected(Error::make<ErrorCode::UnknownStaff>(std::string(staff_id)));
  if (!(*p)->active) return std::unexpected(Error::make<ErrorCode::AppointmentStaffRetired>((*p)->name));
  return std::move((*p)->name);
}

Result<std::vector<LeaveEntitlement>> leave_entitlements(Connection& c, std::string_view tenant_id) {
  return query_rows(
      c,
      "SELECT staff_id, year, days, carry_over, carry_auto FROM leave_entitlements "
      "WHERE tenant_id = ?1 ORDER BY staff_id, year",
      {tenant_id}, [](const Row& r) -> Result<LeaveEntitlement> {
        Columns k(r);
        std::string staff_id = k.text(0);
        std::int64_t year = k.integer(1);
        LeaveEntitlement e{std::move(staff_id), 0, k.u32(2), k.u32(3), k.flag(4)};
        if (k.error()) return std::unexpected(*k.error());
        if (year < std::numeric_limits<std::int32_t>::min() || year > std::numeric_limits<std::int32_t>::max())
          return std::unexpected(
              runner_error(SqliteFailure::Kind::OutOfRange, fmt::format("integer {} out of range at index 1", year)));
        e.year = static_cast<std::int32_t>(year);
        return e;
      });
}

Result<std::vector<Activity>> activities(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    "SELECT id, key, name, active FROM activities WHERE tenant_id = ?1 "
                    "ORDER BY name COLLATE NOCASE, id",
                    {tenant_id}, [](const Row& r) -> Result<Activity> {
                      Columns k(r);
                      Activity a{k.text(0), k.text(1), k.text(2), k.flag(3)};
                      return k.done(std::move(a));
                    });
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
  auto rows = query_rows(c,
                         "SELECT staff_id, MAX(seq) FROM seat_requests WHERE tenant_id = ?1 AND state <> 'unreachable' "
                         "GROUP BY staff_id",
                         {tenant_id}, [](const Row& r) -> Result<std::pair<std::string, std::int64_t>> {
                           Columns k(r);
                           std::pair<std::string, std::int64_t> p{k.text(0), k.integer(1)};
                           return k.done(std::move(p));
                         });
  if (!rows) return std::unexpected(std::move(rows.error()));
  return std::map<std::string, std::int64_t>(std::make_move_iterator(rows->begin()),
                                             std::make_move_iterator(rows->end()));
}

Result<std::vector<StaffingNeedRow>> staffing_needs(Connection& c, std::string_view tenant_id) {
  return query_rows(
      c,
      "SELECT type_key, variant, location_id, seats, helper, note, task_title, priority, same_day_info "
      "FROM staffing_needs WHERE tenant_id = ?1 ORDER BY type_key, variant, location_id",
      {tenant_id}, [](const Row& r) -> Result<StaffingNeedRow> {
        Columns k(r);
        StaffingNeedRow n;
        n.type_key = k.text(0);
        n.variant = k.text(1);
        n.location_id = k.text(2);
        n.seats = k.text(3);
        n.helper = k.optional_text(4);
        n.note = k.text(5);
        n.task_title = k.text(6);
        std::int64_t priority = k.integer(7);
        n.same_day_info = k.flag(8);
        if (k.error()) return std::unexpected(*k.error());
        if (priority < 0 || priority > 255)
          return std::unexpected(runner_error(SqliteFailure::Kind::OutOfRange,
                                              fmt::format("integer {} out of range at index 7", priority)));
        n.priority = static_cast<std::uint8_t>(priority);
        return n;
      });
}

Result<std::vector<StaffingGroup>> staffing_groups(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    "SELECT id, name, min_present, members FROM staffing_groups WHERE tenant_id = ?1 "
                    "ORDER BY name, id",
                    {tenant_id}, [](const Row& r) -> Result<StaffingGroup> {
                      Columns k(r);
                      StaffingGroup g{k.text(0), k.text(1), k.u32(2), text_list_of(k.text(3))};
                      return k.done(std::move(g));
                    });
}

}  // namespace pelora::store::staff
