#include "store/cases/cases.hpp"

#include <fmt/format.h>

#include "store/db/column_table.hpp"

namespace pelora::store::cases {
namespace {

template <class T>
Result<std::optional<T>> flatten(Result<std::optional<std::optional<T>>> r) {
  if (!r) return std::unexpected(std::move(r.error()));
  if (!*r) return std::nullopt;
  return std::move(**r);
}

}  // namespace

Result<std::optional<std::string>> note(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return flatten(query_optional_row(c, "SELECT note FROM cases WHERE tenant_id = ?1 AND id = ?2", {tenant_id, case_id},
                                    col_optional_text));
}

Result<std::optional<bool>> file_away(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_optional_row(c, "SELECT file_away FROM cases WHERE tenant_id = ?1 AND id = ?2", {tenant_id, case_id},
                            col_flag);
}

constexpr auto kTrashStampRow =
    column_table(column<&TrashStamp::trashed_at>("trashed_at"), column<&TrashStamp::trashed_by>("trashed_by"),
                 column<&TrashStamp::reason>("trash_reason"));

Result<std::optional<TrashStamp>> trash_stamp(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_optional_row(
      c, kTrashStampRow.select("FROM cases WHERE tenant_id = ?1 AND id = ?2 AND trashed_at IS NOT NULL"),
      {tenant_id, case_id}, kTrashStampRow);
}

Result<std::optional<bool>> is_trashed(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_optional_row(c, "SELECT trashed_at IS NOT NULL FROM cases WHERE tenant_id = ?1 AND id = ?2",
                            {tenant_id, case_id}, col_flag);
}

Result<std::optional<std::uint32_t>> reopen_count(Connection& c, std::string_view tenant_id, std::string_view case_id,
                                                  std::string_view step_id) {
  return query_optional_row(
      c, "SELECT reopen_count FROM case_step_states WHERE tenant_id = ?1 AND case_id = ?2 AND step_id = ?3",
      {tenant_id, case_id, step_id}, [](const Row& r) { return r.u32(0); });
}

constexpr auto kLastAssignmentRow =
    column_table(column<&LastAssignment::by>("json_extract(payload_json, '$.by')"),
                 column<&LastAssignment::from_field>("json_extract(payload_json, '$.from_field')"));

Result<std::optional<LastAssignment>> last_assignment(Connection& c, std::string_view tenant_id,
                                                      std::string_view case_id, std::string_view step_id) {
  return query_optional_row(
      c,
      kLastAssignmentRow.select("FROM case_events WHERE tenant_id = ?1 AND case_id = ?2 AND kind = 'task_assigned' AND "
                                "json_extract(payload_json, '$.step') = ?3 ORDER BY logical_time DESC LIMIT 1"),
      {tenant_id, case_id, step_id}, kLastAssignmentRow);
}

Result<std::vector<std::string>> field_change_times(Connection& c, std::string_view tenant_id,
                                                    std::string_view case_id, std::string_view field_key) {
  auto s = prepare_cached_statement(
      c,
      "SELECT coalesce(e.device_time, e.recorded_at) FROM case_events e "
      "WHERE e.tenant_id = ?1 AND e.case_id = ?2 AND e.kind = 'case_data_updated' "
      "AND EXISTS (SELECT 1 FROM json_each(e.payload_json, '$.changed') j WHERE j.value = ?3) "
      "ORDER BY e.logical_time");
  if (!s) return std::unexpected(std::move(s.error()));
  return read_rows(*s, {tenant_id, case_id, field_key}, col_text);
}

Result<std::optional<std::string>> place_name(Connection& c, std::string_view tenant_id, std::string_view id) {
  return query_optional_row(c,
                            "SELECT name FROM branches WHERE tenant_id = ?1 AND id = ?2 "
                            "UNION ALL SELECT name FROM locations WHERE tenant_id = ?1 AND id = ?2 LIMIT 1",
                            {tenant_id, id}, col_text);
}

Result<bool> entity_exists(Connection& c, EntityTable table, std::string_view tenant_id, std::string_view id) {
  std::string_view name;
  switch (table) {
    case EntityTable::ParishOffices:
      name = "parish_offices";
      break;
    case EntityTable::Staff:
      name = "staff";
      break;
    case EntityTable::Vehicles:
      name = "vehicles";
      break;
    case EntityTable::Carriers:
      name = "carriers";
      break;
    case EntityTable::Products:
      name = "products";
      break;
    case EntityTable::Rooms:
      name = "rooms";
      break;
    case EntityTable::Locations:
      name = "locations";
      break;
  }
  return query_row(c, fmt::format("SELECT EXISTS (SELECT 1 FROM {} WHERE tenant_id = ?1 AND id = ?2)", name),
                   {tenant_id, id}, col_flag);
}

Result<std::optional<std::string>> room_kind(Connection& c, std::string_view tenant_id, std::string_view room_id) {
  return query_optional_row(c, "SELECT kind FROM rooms WHERE tenant_id = ?1 AND id = ?2", {tenant_id, room_id},
                            col_text);
}

Result<std::set<std::string>> document_ids(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  auto ids = query_rows(c, "SELECT DISTINCT document_id FROM documents WHERE tenant_id = ?1 AND case_id = ?2",
                        {tenant_id, case_id}, col_text);
  if (!ids) return std::unexpected(std::move(ids.error()));
  return std::set<std::string>(ids->begin(), ids->end());
}

}  // namespace pelora::store::cases
