#include "store/appointments/appointment_reads.hpp"

#include <limits>
#include <set>

#include "store/access/access_checks.hpp"
#include "store/appointments/outside_busy.hpp"
#include "store/codec/columns/seat_columns.hpp"
#include "store/codec/text_list.hpp"

namespace pelora::store {
namespace {

std::string select_appointments(std::string_view where) {
  return std::string("SELECT ") + std::string(kAppointmentColumns) + " FROM appointments WHERE tenant_id = ?1" +
         std::string(where);
}

}  // namespace

Result<Appointment> map_appointment(const Row& r) {
  Columns k(r);
  Appointment a;
  a.id = k.text(0);
  std::string case_id = k.text(1);
  if (!case_id.empty()) a.case_id = std::move(case_id);
  a.type_key = k.text(2);
  a.title = k.text(3);
  a.at = k.text(4);
  a.minutes = k.u32(5);
  a.before = k.u32(6);
  a.after = k.u32(7);
  a.staff = text_list_of(k.text(8));
  a.location_id = k.optional_text(9);
  a.note = k.text(10);
  a.created_by = k.text(11);
  a.created_at = k.text(12);
  a.removed_at = k.optional_text(13);
  a.rooms = text_list_of(k.text(14));
  a.seats = appointment_seats_of(k.text(15));
  a.helpers = k.u32(16);
  a.video = k.flag(17);
  a.video_unplaced = k.flag(18);
  a.next_seat = k.u32(19);
  return k.done(std::move(a));
}

Result<std::optional<Appointment>> read_appointment(Connection& c, std::string_view tenant, std::string_view id) {
  return query_optional_row(c, select_appointments(" AND id = ?2"), {tenant, id}, map_appointment);
}

Status without_trashed_cases(Connection& c, std::string_view tenant, std::vector<Appointment>& list) {
  auto trashed =
      query_rows(c, "SELECT id FROM cases WHERE tenant_id = ?1 AND trashed_at IS NOT NULL", {tenant}, col_text);
  if (!trashed) return std::unexpected(std::move(trashed.error()));
  if (trashed->empty()) return {};
  const std::set<std::string, std::less<>> ids(trashed->begin(), trashed->end());
  std::erase_if(list, [&](const Appointment& a) { return a.case_id && ids.contains(*a.case_id); });
  return {};
}

Result<Appointment> appointment_for_actor(Store& store, std::string_view tenant, std::string_view id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto found = read_appointment(g->connection(), tenant, id);
  if (!found) return std::unexpected(std::move(found.error()));
  if (!*found) return std::unexpected(unknown_appointment(id));
  Appointment& a = **found;
  if (a.case_id) {
    auto access = check_case_access(*g, *a.case_id);
    if (!access) {
      if (access.error().is(ErrorCode::UnknownCase)) return std::unexpected(unknown_appointment(id));
      return std::unexpected(std::move(access.error()));
    }
    return std::move(a);
  }
  auto visible = may_see_appointment(store, tenant, a.id, a.staff);
  if (!visible) return std::unexpected(std::move(visible.error()));
  if (!*visible) return std::unexpected(unknown_appointment(id));
  return std::move(a);
}

Result<std::vector<Appointment>> case_appointments(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto a = check_case_access(*g, case_id); !a) return std::unexpected(std::move(a.error()));
  return query_rows(g->connection(), select_appointments(" AND case_id = ?2 AND removed_at IS NULL ORDER BY at, id"),
                    {tenant, case_id}, map_appointment);
}

Result<std::vector<Appointment>> appointments_between(Store& store, std::string_view tenant, std::string_view start,
                                                      std::string_view end) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto list = query_rows(g->connection(),
                         select_appointments(" AND removed_at IS NULL AND at >= date(?2, '-15 days')"
                                             " AND at < date(?3, '+2 days') ORDER BY at, id"),
                         {tenant, start, end}, map_appointment);
  if (!list) return list;
  if (auto t = without_trashed_cases(g->connection(), tenant, *list); !t) return std::unexpected(t.error());
  return list;
}

Result<std::vector<Appointment>> appointments_of_cases(Store& store, std::string_view tenant,
                                                       const std::vector<std::string>& case_ids) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (case_ids.empty()) return std::vector<Appointment>{};
  std::string in;
  Params params{tenant};
  for (std::size_t i = 0; i < case_ids.size(); ++i) {
    if (i) in += ", ";
    in += "?" + std::to_string(i + 2);
    params.emplace_back(case_ids[i]);
  }
  return query_rows(g->connection(),
                    select_appointments(" AND removed_at IS NULL AND case_id IN (" + in + ") ORDER BY at, id"), params,
                    map_appointment);
}

Result<std::vector<Appointment>> seated_appointments_from(Store& store, std::string_view tenant,
                                                          std::string_view from) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto list = query_rows(g->connection(),
                         select_appointments(" AND removed_at IS NULL AND at >= ?2 AND seats != '[]' ORDER BY at, id"),
                         {tenant, from}, map_appointment);
  if (!list) return list;
  if (auto t = without_trashed_cases(g->connection(), tenant, *list); !t) return std::unexpected(t.error());
  return list;
}

Result<std::vector<AppointmentType>> appointment_types(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT key, name, minutes, before, after, color, needs_case, active FROM appointment_types"
                    " WHERE tenant_id = ?1 ORDER BY name COLLATE NOCASE, key",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      AppointmentType t{k.text(0),    k.text(1), k.integer(2), k.integer(3),
                                        k.integer(4), k.text(5), k.flag(6),    k.flag(7)};
                      return k.done(std::move(t));
                    });
}

Result<std::vector<FlowAppointmentType>> flow_appointment_types(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT field, title, color, minutes, before, after FROM flow_appointment_types"
                    " WHERE tenant_id = ?1 ORDER BY field",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      FlowAppointmentType t{k.text(0),
                                            k.optional_text(1),
                                            k.optional_text(2),
                                            k.optional_integer(3),
                                            k.optional_integer(4),
                                            k.optional_integer(5)};
                      return k.done(std::move(t));
                    });
}

Result<std::vector<BusyBlocks>> outside_busy_blocks(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto rows = outside_busy_changes(g->connection(), tenant, std::numeric_limits<std::int64_t>::min());
  if (!rows) return rows;
  std::erase_if(*rows, [](const BusyBlocks& b) { return b.blocks.empty(); });
  return rows;
}

}  // namespace pelora::store
