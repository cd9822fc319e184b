#include "store/documents/document_versions.hpp"

#include "store/db/column_table.hpp"
#include "store/rows/file_checks.hpp"
#include "support/crypto/hash.hpp"
#include "support/text/hex.hpp"

namespace pelora::store::documents {

std::string file_hash(const Bytes& bytes) {
  return text::to_hex(crypto::sha256(ByteView(bytes)));
}

Result<bool> insert_version(Store& store, std::string_view tenant, const DocumentRecord& v) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto changed = execute(g->connection(),
                         "INSERT INTO documents (tenant_id, id, case_id, document_id, template, values_json, "
                         "idempotency_key, created_at, pdf_sha256, rendered_with, render_error, op_id) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12) "
                         "ON CONFLICT (tenant_id, idempotency_key) DO NOTHING",
                         {tenant, v.id, v.case_id, v.document_id, v.template_id, v.values_json, v.idempotency_key,
                          v.created_at, v.pdf_sha256, v.rendered_with, v.render_error, v.op_id});
  if (!changed) return std::unexpected(std::move(changed.error()));
  return *changed > 0;
}

Result<bool> set_pdf(Store& store, std::string_view tenant, std::string_view version_id, const Bytes& pdf,
                     std::string_view rendered_with) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  const std::string sha = file_hash(pdf);
  return write_transaction(c, [&]() -> Result<bool> {
    // The guard on the version comes first, so that a PDF that is not taken
    // leaves no bytes behind.
    auto changed = execute(c,
                           "UPDATE documents SET pdf_sha256 = ?3, rendered_with = ?4, render_error = NULL "
                           "WHERE tenant_id = ?1 AND id = ?2 AND pdf_sha256 IS NULL",
                           {tenant, version_id, sha, rendered_with});
    if (!changed) return std::unexpected(std::move(changed.error()));
    if (*changed == 0) return false;
    auto stored = execute(c,
                          "INSERT INTO pdf_files (tenant_id, sha256, bytes) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (tenant_id, sha256) DO NOTHING",
                          {tenant, sha, pdf});
    if (!stored) return std::unexpected(std::move(stored.error()));
    return true;
  });
}

Result<bool> record_render_error(Store& store, std::string_view tenant, std::string_view version_id,
                                 std::string_view error) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto changed = execute(g->connection(),
                         "UPDATE documents SET render_error = ?3 WHERE tenant_id = ?1 AND id = ?2 "
                         "AND pdf_sha256 IS NULL",
                         {tenant, version_id, error});
  if (!changed) return std::unexpected(std::move(changed.error()));
  return *changed > 0;
}

Result<std::optional<Bytes>> pdf_bytes(Store& store, std::string_view tenant, std::string_view sha256) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return stored_blob(g->connection(), FileTable::Pdfs, tenant, sha256);
}

// The kind of owner is the source's, set after the row is read.
constexpr auto kOwnerRow = column_table(column<&PdfOwner::row_id>("id"), column<&PdfOwner::case_id>("case_id"));
constexpr auto kReminderOwnerRow =
    column_table(column<&PdfOwner::row_id>("r.id"), column<&PdfOwner::case_id>("i.case_id"));

Result<std::optional<PdfOwner>> pdf_owner(Store& store, std::string_view tenant, std::string_view sha256) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  struct Source {
    PdfOwnerKind kind;
    const decltype(kOwnerRow)& row;
    std::string_view from;
  };
  const Source sources[] = {
      {PdfOwnerKind::Document, kOwnerRow,
       "FROM documents WHERE tenant_id = ?1 AND pdf_sha256 = ?2 ORDER BY rowid LIMIT 1"},
      {PdfOwnerKind::Deregistration, kOwnerRow,
       "FROM deregistrations WHERE tenant_id = ?1 AND letter_sha256 = ?2 ORDER BY rowid LIMIT 1"},
      {PdfOwnerKind::Invoice, kOwnerRow,
       "FROM invoices WHERE tenant_id = ?1 AND pdf_sha256 = ?2 ORDER BY rowid LIMIT 1"},
      {PdfOwnerKind::Reminder, kReminderOwnerRow,
       "FROM invoice_reminders r LEFT JOIN invoices i ON i.tenant_id = r.tenant_id "
       "AND i.id = r.invoice_id WHERE r.tenant_id = ?1 AND r.pdf_sha256 = ?2 ORDER BY r.rowid LIMIT 1"},
  };
  for (const Source& s : sources) {
    auto found = query_optional_row(g->connection(), s.row.select(s.from), {tenant, sha256}, s.row);
    if (found && *found) (*found)->kind = s.kind;
    if (!found || *found) return found;
  }
  return std::nullopt;
}

Result<bool> case_has_version_without_pdf(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_row(g->connection(),
                   "SELECT EXISTS (SELECT 1 FROM documents WHERE tenant_id = ?1 AND case_id = ?2 "
                   "AND pdf_sha256 IS NULL)",
                   {tenant, case_id}, col_flag);
}

Result<std::vector<std::string>> cases_with_version_without_pdf(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT DISTINCT case_id FROM documents WHERE tenant_id = ?1 AND pdf_sha256 IS NULL "
                    "ORDER BY case_id",
                    {tenant}, col_text);
}

Result<std::optional<std::string>> document_of_version(Store& store, std::string_view tenant,
                                                       std::string_view version_id, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(),
                            "SELECT document_id FROM documents WHERE tenant_id = ?1 AND id = ?2 AND case_id = ?3",
                            {tenant, version_id, case_id}, col_text);
}

Result<std::vector<std::string>> missing_pdfs(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  // Pass 0: the newest version of a document of a case that still has a
  // step to do; pass 1: invoices; pass 2: every other version.
  return query_rows(g->connection(),
                    "SELECT sha FROM ("
                    " SELECT d.pdf_sha256 AS sha, CASE WHEN EXISTS (SELECT 1 FROM case_step_states s"
                    "   WHERE s.tenant_id = d.tenant_id AND s.case_id = d.case_id"
                    "   AND s.state NOT IN ('completed', 'skipped', 'not_applicable'))"
                    "  AND NOT EXISTS (SELECT 1 FROM documents n WHERE n.tenant_id = d.tenant_id"
                    "   AND n.case_id = d.case_id AND n.document_id = d.document_id AND n.created_at > d.created_at)"
                    "  THEN 0 ELSE 2 END AS pass"
                    " FROM documents d WHERE d.tenant_id = ?1"
                    " UNION ALL SELECT pdf_sha256, 1 FROM invoices WHERE tenant_id = ?1"
                    ") WHERE sha IS NOT NULL"
                    " AND NOT EXISTS (SELECT 1 FROM pdf_files p WHERE p.tenant_id = ?1 AND p.sha256 = sha)"
                    " GROUP BY sha ORDER BY MIN(pass), sha",
                    {tenant}, col_text);
}

}  // namespace pelora::store::documents
