#include "store/appointments/seat_refresh.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "domain/staffing/appointment_seat.hpp"
#include "store/activity/activity_log_link.hpp"
#include "store/codec/columns/seat_columns.hpp"
#include "store/codec/text_list.hpp"
#include "store/staff/staff_rows.hpp"
#include "support/json/json.hpp"

namespace pelora::store {
namespace {

Status ack(Connection& c, std::string_view tenant, std::string_view op_id, std::string_view now) {
  auto r =
      execute(c, "UPDATE pending_actions SET acked_at = ?3 WHERE tenant_id = ?1 AND op_id = ?2 AND acked_at IS NULL",
              {tenant, op_id, now});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

std::string_view trimmed(std::string_view s) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

Status stamp_change_seq(Connection& c, std::string_view tenant, std::string_view appointment_id) {
  auto server = query_row(c, "SELECT value = 'server' FROM meta WHERE key = 'role'", {}, col_flag);
  if (!server) return std::unexpected(std::move(server.error()));
  // A device keeps the change number the pull brought.
  if (!*server) return {};
  auto counted = execute(c,
                         "INSERT INTO meta (key, value) VALUES ('change_seq', '1') ON CONFLICT (key)"
                         " DO UPDATE SET value = CAST(CAST(value AS INTEGER) + 1 AS TEXT)");
  if (!counted) return std::unexpected(std::move(counted.error()));
  auto stamped = execute(c,
                         "UPDATE appointments SET change_seq = (SELECT CAST(value AS INTEGER) FROM meta"
                         " WHERE key = 'change_seq') WHERE tenant_id = ?1 AND id = ?2",
                         {tenant, appointment_id});
  if (!stamped) return std::unexpected(std::move(stamped.error()));
  return {};
}

}  // namespace

Result<std::vector<std::uint32_t>> refresh_appointment_seats(Store& store, std::string_view tenant,
                                                             std::string_view appointment_id,
                                                             const std::vector<domain::SeatNeed>& needs,
                                                             bool video_unplaced) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  return write_transaction(c, [&]() -> Result<std::vector<std::uint32_t>> {
    auto found = read_appointment(c, tenant, appointment_id);
    if (!found) return std::unexpected(std::move(found.error()));
    if (!*found || (*found)->removed_at) return std::vector<std::uint32_t>{};
    const Appointment& a = **found;
    const std::vector<domain::AppointmentSeat>& current = a.seats;
    std::uint32_t counter = domain::next_seat_number(current, a.next_seat);

    auto pool = staff::staff_list(c, tenant);
    if (!pool) return std::unexpected(std::move(pool.error()));
    const domain::SeatFits fits = [&](std::string_view person, const domain::AppointmentSeat& seat) {
      auto p = std::find_if(pool->begin(), pool->end(), [&](const staff::Person& s) { return s.id == person; });
      return p != pool->end() && seat.accepts(p->activities, p->employment);
    };
    auto fresh = domain::refit_to_need(current, needs, a.staff, fits, counter);
    if (fresh == current && a.video_unplaced == video_unplaced) return std::vector<std::uint32_t>{};
    auto opened = domain::new_open_seat_ids(fresh, current);

    auto written =
        execute(c,
                "UPDATE appointments SET staff = ?3, seats = ?4, helpers = ?5, video = ?6,"
                " video_unplaced = ?7, next_seat = ?8 WHERE tenant_id = ?1 AND id = ?2",
                {tenant, appointment_id, write_text_list(a.staff), write_appointment_seats(fresh),
                 a.helpers, a.video, video_unplaced, static_cast<std::int64_t>(counter)});
    if (!written) return std::unexpected(std::move(written.error()));
    if (auto stamped = stamp_change_seq(c, tenant, appointment_id); !stamped)
      return std::unexpected(std::move(stamped.error()));
    return opened;
  });
}

Result<std::string> appointment_label(Connection& c, std::string_view tenant,
                                      const std::optional<std::string>& type_key, std::string_view title) {
  if (type_key) {
    auto name = query_optional_row(c, "SELECT name FROM appointment_types WHERE tenant_id = ?1 AND key = ?2",
                                   {tenant, *type_key}, col_text);
    if (!name) return std::unexpected(std::move(name.error()));
    if (*name) return std::move(**name);
  }
  return std::string(trimmed(title));
}

Status drop_refused_booking(Store& store, std::string_view tenant, const RefusedAction& action) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  auto now = store.now_text();
  if (!now) return std::unexpected(std::move(now.error()));
  if (action.kind != "book_appointment") return ack(c, tenant, action.op_id, *now);
  return write_transaction(c, [&]() -> Status {
    bool case_refused = false;
    if (action.case_id) {
      auto refused = query_row(c, "SELECT EXISTS (SELECT 1 FROM refused_cases WHERE tenant_id = ?1 AND case_id = ?2)",
                               {tenant, *action.case_id}, col_flag);
      if (!refused) return std::unexpected(std::move(refused.error()));
      case_refused = *refused;
    }
    // When the whole case was refused, the appointment stays with the case.
    if (!case_refused) {
      auto d = execute(c, "DELETE FROM appointments WHERE tenant_id = ?1 AND id = ?2", {tenant, action.appointment_id});
      if (!d) return std::unexpected(std::move(d.error()));
    }
    if (auto a = ack(c, tenant, action.op_id, *now); !a) return a;
    if (action.case_id) return {};
    auto label = appointment_label(c, tenant, action.type_key, action.title);
    if (!label) return std::unexpected(std::move(label.error()));
    return activity_log::record(
        c, tenant, action.actor_name,
        fmt::format("Termin ‚{}‘ vom Server nicht angenommen; auf diesem Gerät entfernt", *label), "", *now);
  });
}

Result<bool> is_trip_appointment(Store& store, std::string_view tenant, std::string_view appointment_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_row(g->connection(),
                   "SELECT EXISTS (SELECT 1 FROM appointments WHERE tenant_id = ?1 AND id = ?2"
                   " AND trip_state IS NOT NULL)",
                   {tenant, appointment_id}, col_flag);
}

}  // namespace pelora::store
