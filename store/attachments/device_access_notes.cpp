#include "store/attachments/device_access_notes.hpp"

#include "store/db/column_table.hpp"

namespace pelora::store::attachments {

Status keep_access_note(Store& store, std::string_view tenant, const DeviceAccessNote& n) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto r = execute(g->connection(),
                   "INSERT OR IGNORE INTO access_notes (id, tenant_id, at, way, case_id, target_id, target_label, "
                   "summary) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                   {n.id, tenant, n.at, n.way, n.case_id, n.target_id, n.target_label, n.summary});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

constexpr auto kDeviceAccessNoteRow = column_table(
    column<&DeviceAccessNote::id>("id"), column<&DeviceAccessNote::at>("at"), column<&DeviceAccessNote::way>("way"),
    column<&DeviceAccessNote::case_id>("case_id"), column<&DeviceAccessNote::target_id>("target_id"),
    column<&DeviceAccessNote::target_label>("target_label"), column<&DeviceAccessNote::summary>("summary"));

Result<std::vector<DeviceAccessNote>> access_notes_to_send(Store& store, std::string_view tenant, std::int64_t limit) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kDeviceAccessNoteRow.select("FROM access_notes WHERE tenant_id = ?1 ORDER BY at, id LIMIT ?2"),
                    {tenant, limit}, kDeviceAccessNoteRow);
}

Status forget_sent_access_notes(Store& store, std::string_view tenant, const std::vector<std::string>& ids) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  return write_transaction(c, [&]() -> Status {
    for (const std::string& id : ids) {
      auto r = execute(c, "DELETE FROM access_notes WHERE tenant_id = ?1 AND id = ?2", {tenant, id});
      if (!r) return std::unexpected(std::move(r.error()));
    }
    return {};
  });
}

}  // namespace pelora::store::attachments
