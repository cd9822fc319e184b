#include "store/appointments/appointment_reads.hpp"

#include <limits>
#include <set>

#include "store/access/access_checks.hpp"
#include "store/appointments/outside_busy.hpp"
#include "store/codec/columns/seat_columns.hpp"
#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store {
namespace {

// An empty case column is no case.
std::optional<std::string> case_of(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

constexpr auto kAppointmentRow = column_table(
    column<&Appointment::id>("id"), column<&Appointment::case_id, case_of>("case_id"),
    column<&Appointment::type_key>("type_key"), column<&Appointment::title>("title"), column<&Appointment::at>("at"),
    column<&Appointment::minutes>("minutes"), column<&Appointment::before>("before"),
    column<&Appointment::after>("after"), column<&Appointment::staff, text_list_of>("staff"),
    column<&Appointment::location_id>("location_id"), column<&Appointment::note>("note"),
    column<&Appointment::created_by>("created_by"), column<&Appointment::created_at>("created_at"),
    column<&Appointment::removed_at>("removed_at"), column<&Appointment::rooms, text_list_of>("rooms"),
    column<&Appointment::seats, appointment_seats_of>("seats"), column<&Appointment::helpers>("helpers"),
    column<&Appointment::video>("video"), column<&Appointment::video_unplaced>("video_unplaced"),
    column<&Appointment::next_seat>("next_seat"));

std::string select_appointments(std::string_view where) {
  return kAppointmentRow.select("FROM appointments WHERE tenant_id = ?1" + std::string(where));
}

constexpr auto kAppointmentTypeRow =
    column_table(column<&AppointmentType::key>("key"), column<&AppointmentType::name>("name"),
                 column<&AppointmentType::minutes>("minutes"), column<&AppointmentType::before>("before"),
                 column<&AppointmentType::after>("after"), column<&AppointmentType::color>("color"),
                 column<&AppointmentType::needs_case>("needs_case"), column<&AppointmentType::active>("active"));

}  // namespace

Result<std::optional<Appointment>> read_appointment(Connection& c, std::string_view tenant, std::string_view id) {
  return query_optional_row(c, select_appointments(" AND id = ?2"), {tenant, id}, kAppointmentRow);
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
                    {tenant, case_id}, kAppointmentRow);
}

Result<std::vector<Appointment>> appointments_between(Store& store, std::string_view tenant, std::string_view start,
                                                      std::string_view end) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto list = query_rows(g->connection(),
                         select_appointments(" AND removed_at IS NULL AND at >= date(?2, '-15 days')"
                                             " AND at < date(?3, '+2 days') ORDER BY at, id"),
                         {tenant, start, end}, kAppointmentRow);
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
                    kAppointmentRow);
}

Result<std::vector<Appointment>> seated_appointments_from(Store& store, std::string_view tenant,
                                                          std::string_view from) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto list = query_rows(g->connection(),
                         select_appointments(" AND removed_at IS NULL AND at >= ?2 AND seats != '[]' ORDER BY at, id"),
                         {tenant, from}, kAppointmentRow);
  if (!list) return list;
  if (auto t = without_trashed_cases(g->connection(), tenant, *list); !t) return std::unexpected(t.error());
  return list;
}

Result<std::vector<AppointmentType>> appointment_types(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(
      g->connection(),
      kAppointmentTypeRow.select("FROM appointment_types WHERE tenant_id = ?1 ORDER BY name COLLATE NOCASE, key"),
      {tenant}, kAppointmentTypeRow);
}

constexpr auto kFlowAppointmentTypeRow =
    column_table(column<&FlowAppointmentType::field>("field"), column<&FlowAppointmentType::title>("title"),
                 column<&FlowAppointmentType::color>("color"), column<&FlowAppointmentType::minutes>("minutes"),
                 column<&FlowAppointmentType::before>("before"), column<&FlowAppointmentType::after>("after"));

Result<std::vector<FlowAppointmentType>> flow_appointment_types(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kFlowAppointmentTypeRow.select("FROM flow_appointment_types WHERE tenant_id = ?1 ORDER BY field"),
                    {tenant}, kFlowAppointmentTypeRow);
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
