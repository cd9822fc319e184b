#include "store/appointments/seat_refresh.hpp"

#include <fmt/format.h>

#include <mutex>

#include "store/activity_log_link.hpp"

namespace pelora::store {
namespace {

std::mutex& planner_mutex() {
  static std::mutex m;
  return m;
}
SeatPlanner& planner_slot() {
  static SeatPlanner p;
  return p;
}

Status ack(Connection& c, std::string_view tenant, std::string_view op_id, std::string_view now) {
  auto r = execute(c,
                   "UPDATE pending_actions SET acked_at = ?3 WHERE tenant_id = ?1 AND op_id = ?2 AND acked_at IS NULL",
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

}  // namespace

void set_seat_planner(SeatPlanner planner) {
  std::lock_guard lock(planner_mutex());
  planner_slot() = std::move(planner);
}

Result<std::vector<std::uint32_t>> refresh_appointment_seats(Store& store, std::string_view tenant,
                                                             std::string_view appointment_id,
                                                             const std::string& needs_json, bool video_unplaced) {
  if (auto g = store.ensure_tenant(tenant); !g) return std::unexpected(std::move(g.error()));
  SeatPlanner planner;
  {
    std::lock_guard lock(planner_mutex());
    planner = planner_slot();
  }
  Connection& c = store.connection();
  return write_transaction(c, [&]() -> Result<std::vector<std::uint32_t>> {
    auto found = read_appointment(c, tenant, appointment_id);
    if (!found) return std::unexpected(std::move(found.error()));
    if (!*found || (*found)->removed_at) return std::vector<std::uint32_t>{};
    const Appointment& a = **found;
    if (!planner) return std::unexpected(Error::encoding("appointment seats cannot be planned: no seat planner"));
    auto plan = planner(a, needs_json, c, tenant);
    if (!plan) return std::unexpected(std::move(plan.error()));
    if (plan->seats == a.seats && a.video_unplaced == video_unplaced) return std::vector<std::uint32_t>{};
    auto w = execute(c,
                     "UPDATE appointments SET seats = ?3, video_unplaced = ?4, next_seat = ?5"
                     " WHERE tenant_id = ?1 AND id = ?2",
                     {tenant, appointment_id, plan->seats, video_unplaced, static_cast<std::int64_t>(plan->next_seat)});
    if (!w) return std::unexpected(std::move(w.error()));
    auto server = query_row(c, "SELECT value = 'server' FROM meta WHERE key = 'role'", {}, col_flag);
    if (!server) return std::unexpected(std::move(server.error()));
    if (*server) {
      // The server gives the row the next change number so devices pull it.
      auto stamp = execute(c,
                           "INSERT INTO meta (key, value) VALUES ('change_seq', '1') ON CONFLICT (key)"
                           " DO UPDATE SET value = CAST(CAST(value AS INTEGER) + 1 AS TEXT)");
      if (!stamp) return std::unexpected(std::move(stamp.error()));
      auto seq = execute(c,
                         "UPDATE appointments SET change_seq = (SELECT CAST(value AS INTEGER) FROM meta"
                         " WHERE key = 'change_seq') WHERE tenant_id = ?1 AND id = ?2",
                         {tenant, appointment_id});
      if (!seq) return std::unexpected(std::move(seq.error()));
    }
    return std::move(plan->opened);
  });
}

Result<std::string> appointment_label(Connection& c, std::string_view tenant, const std::optional<std::string>& type_key,
                                      std::string_view title) {
  if (type_key) {
    auto name = query_optional_row(c, "SELECT name FROM appointment_types WHERE tenant_id = ?1 AND key = ?2",
                                   {tenant, *type_key}, col_text);
    if (!name) return std::unexpected(std::move(name.error()));
    if (*name) return std::move(**name);
  }
  return std::string(trimmed(title));
}

Status drop_refused_booking(Store& store, std::string_view tenant, const RefusedAction& action) {
  if (auto g = store.ensure_tenant(tenant); !g) return g;
  Connection& c = store.connection();
  auto now = now_rfc3339();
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
    activity_log::Line line;
    line.tenant_id = std::string(tenant);
    line.at = *now;
    line.actor_id = action.actor_id;
    line.actor_name = action.actor_name;
    line.kind = "change";
    line.area = "kalender";
    line.target_id = action.appointment_id;
    line.target_label = *label;
    line.summary = fmt::format("Termin ‚{}‘ vom Server nicht angenommen; auf diesem Gerät entfernt", *label);
    return activity_log::insert_line(c, line);
  });
}

Result<bool> is_trip_appointment(Store& store, std::string_view tenant, std::string_view appointment_id) {
  if (auto g = store.ensure_tenant(tenant); !g) return std::unexpected(std::move(g.error()));
  return query_row(store.connection(),
                   "SELECT EXISTS (SELECT 1 FROM appointments WHERE tenant_id = ?1 AND id = ?2"
                   " AND trip_state IS NOT NULL)",
                   {tenant, appointment_id}, col_flag);
}

}  // namespace pelora::store
