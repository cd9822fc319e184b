#include "store/attachments/refused_attachments.hpp"

#include "store/db/column_table.hpp"

namespace pelora::store::attachments {

constexpr auto kRefusedAttachmentRow = column_table(
    column<&RefusedAttachment::id>("r.id"), column<&RefusedAttachment::case_id>("r.case_id"),
    column<&RefusedAttachment::field>("r.field"), column<&RefusedAttachment::art>("r.art"),
    column<&RefusedAttachment::name>("r.name"), column<&RefusedAttachment::mime>("r.mime"),
    column<&RefusedAttachment::sha256>("r.sha256"), column<&RefusedAttachment::thumb_sha256>("r.thumb_sha256"),
    column<&RefusedAttachment::size>("r.size"), column<&RefusedAttachment::created_at>("r.created_at"),
    column<&RefusedAttachment::created_by>("r.created_by"),
    column<&RefusedAttachment::created_by_name>("r.created_by_name"),
    column<&RefusedAttachment::detail>("COALESCE(n.detail, '')"), column<&RefusedAttachment::title>("r.title"));

Result<std::vector<RefusedAttachment>> refused_attachments(Store& store, std::string_view tenant,
                                                           std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(
      g->connection(),
      kRefusedAttachmentRow.select("FROM refused_attachments r LEFT JOIN conflicts n ON n.tenant_id = r.tenant_id AND "
                                   "n.id = r.conflict_id WHERE r.tenant_id = ?1 AND r.case_id = ?2 ORDER BY r.rowid"),
      {tenant, case_id}, kRefusedAttachmentRow);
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
  return query_optional_row(g->connection(), kConflictRow.select("FROM conflicts WHERE tenant_id = ?1 AND id = ?2"),
                            {tenant, id}, kConflictRow);
}

}  // namespace pelora::store::attachments
