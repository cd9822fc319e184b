#include "store/attachments/refused_attachments.hpp"

namespace pelora::store::attachments {

Result<std::vector<RefusedAttachment>> refused_attachments(Store& store, std::string_view tenant,
                                                           std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT r.id, r.case_id, r.field, r.art, r.name, r.mime, r.sha256, r.thumb_sha256, r.size, "
                    "r.created_at, r.created_by, r.created_by_name, COALESCE(n.detail, ''), r.title "
                    "FROM refused_attachments r LEFT JOIN conflicts n ON n.tenant_id = r.tenant_id "
                    "AND n.id = r.conflict_id WHERE r.tenant_id = ?1 AND r.case_id = ?2 ORDER BY r.rowid",
                    {tenant, case_id}, [](const Row& r) -> Result<RefusedAttachment> {
                      Columns k(r);
                      RefusedAttachment a{k.text(0),  k.text(1),  k.optional_text(2), k.text(3),          k.text(4),
                                          k.text(5),  k.text(6),  k.optional_text(7), k.integer(8),       k.text(9),
                                          k.text(10), k.text(11), k.text(12),         k.optional_text(13)};
                      return k.done(std::move(a));
                    });
}

Result<std::optional<std::string>> refused_case(Store& store, std::string_view tenant, std::string_view id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(),
                            "SELECT case_id FROM refused_attachments WHERE tenant_id = ?1 AND id = ?2", {tenant, id},
                            col_text);
}

Status record_refusal(Store& store, std::string_view tenant, const Refusal& refusal) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  const RefusedAttachment& a = refusal.attachment;
  return write_transaction(c, [&]() -> Status {
    auto kept =
        execute(c,
                "INSERT INTO refused_attachments (tenant_id, id, case_id, field, art, name, mime, sha256, "
                "thumb_sha256, size, created_at, created_by, created_by_name, refused_at, conflict_id, title) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16) "
                "ON CONFLICT (tenant_id, id) DO NOTHING",
                {tenant, a.id, a.case_id, a.field, a.art, a.name, a.mime, a.sha256, a.thumb_sha256, a.size,
                 a.created_at, a.created_by, a.created_by_name, refusal.refused_at, refusal.conflict_id, a.title});
    if (!kept) return std::unexpected(std::move(kept.error()));
    auto acked = execute(c,
                         "UPDATE pending_actions SET acked_at = ?3 WHERE tenant_id = ?1 AND op_id = ?2 "
                         "AND acked_at IS NULL",
                         {tenant, refusal.op_id, refusal.refused_at});
    if (!acked) return std::unexpected(std::move(acked.error()));
    return {};
  });
}

Result<bool> discard_refused(Store& store, std::string_view tenant, std::string_view id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  return write_transaction(c, [&]() -> Result<bool> {
    auto gone = execute(c, "DELETE FROM refused_attachments WHERE tenant_id = ?1 AND id = ?2", {tenant, id});
    if (!gone) return std::unexpected(std::move(gone.error()));
    if (*gone == 0) return false;
    auto row = execute(c,
                       "DELETE FROM attachments WHERE tenant_id = ?1 AND id = ?2 AND NOT EXISTS "
                       "(SELECT 1 FROM pending_actions p WHERE p.tenant_id = attachments.tenant_id "
                       "AND p.op_id = attachments.op_id AND p.acked_at IS NULL)",
                       {tenant, id});
    if (!row) return std::unexpected(std::move(row.error()));
    return true;
  });
}

Result<std::optional<ConflictRecord>> notice(Store& store, std::string_view tenant, std::string_view id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(
      g->connection(),
      "SELECT " + std::string(kConflictColumns) + " FROM conflicts WHERE tenant_id = ?1 AND id = ?2", {tenant, id},
      map_conflict);
}

}  // namespace pelora::store::attachments
