#include "store/documents/signatures.hpp"

#include "store/db/column_table.hpp"
#include "store/rows/file_checks.hpp"

namespace pelora::store::documents {
namespace {

Result<bool> flag_query(Store& store, std::string_view tenant, std::string_view sql, Params params) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_row(g->connection(), sql, params, col_flag);
}

}  // namespace

constexpr auto kSignatureRow =
    column_table(column<&SignatureRow::id>("s.id"), column<&SignatureRow::document_row_id>("s.document_row_id"),
                 column<&SignatureRow::role>("s.role"), column<&SignatureRow::signer>("s.signer"),
                 column<&SignatureRow::png_sha256>("s.png_sha256"), column<&SignatureRow::pdf_sha256>("s.pdf_sha256"),
                 column<&SignatureRow::signed_at>("s.signed_at"), column<&SignatureRow::actor>("s.actor"),
                 column<&SignatureRow::actor_name>("s.actor_name"), column<&SignatureRow::device_name>("s.device_name"),
                 column<&SignatureRow::device_time>("s.device_time"),
                 column<&SignatureRow::not_yet_on_server>("EXISTS (SELECT 1 FROM pending_actions p WHERE p.tenant_id = "
                                                          "s.tenant_id AND p.op_id = s.op_id AND p.acked_at IS NULL)"));

Result<std::vector<SignatureRow>> case_signatures(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(
      g->connection(),
      kSignatureRow.select("FROM document_signatures s WHERE s.tenant_id = ?1 AND s.case_id = ?2 ORDER BY s.rowid"),
      {tenant, case_id}, kSignatureRow);
}

Result<std::optional<std::string>> signed_pdf(Store& store, std::string_view tenant, std::string_view version_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(),
                            "SELECT pdf_sha256 FROM document_signatures WHERE tenant_id = ?1 AND document_row_id = ?2 "
                            "ORDER BY rowid DESC LIMIT 1",
                            {tenant, version_id}, col_text);
}

Result<bool> signature_exists(Store& store, std::string_view tenant, std::string_view signature_id) {
  return flag_query(store, tenant, "SELECT EXISTS (SELECT 1 FROM document_signatures WHERE tenant_id = ?1 AND id = ?2)",
                    {tenant, signature_id});
}

Result<bool> role_signed(Store& store, std::string_view tenant, std::string_view version_id, std::string_view role) {
  return flag_query(store, tenant,
                    "SELECT EXISTS (SELECT 1 FROM document_signatures WHERE tenant_id = ?1 AND document_row_id = ?2 "
                    "AND role = ?3)",
                    {tenant, version_id, role});
}

Result<bool> document_signed(Store& store, std::string_view tenant, std::string_view case_id,
                             std::string_view document_id) {
  return flag_query(store, tenant,
                    "SELECT EXISTS (SELECT 1 FROM document_signatures s JOIN documents d "
                    "ON d.tenant_id = s.tenant_id AND d.id = s.document_row_id "
                    "WHERE s.tenant_id = ?1 AND d.case_id = ?2 AND d.document_id = ?3)",
                    {tenant, case_id, document_id});
}

Result<bool> sign_document(Store& store, std::string_view tenant, const NewSignature& s) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  auto exists = query_row(c, "SELECT EXISTS (SELECT 1 FROM document_signatures WHERE tenant_id = ?1 AND id = ?2)",
                          {tenant, s.id}, col_flag);
  if (!exists) return std::unexpected(std::move(exists.error()));
  if (*exists) return false;
  auto version =
      query_row(c, "SELECT EXISTS (SELECT 1 FROM documents WHERE tenant_id = ?1 AND id = ?2 AND case_id = ?3)",
                {tenant, s.document_row_id, s.case_id}, col_flag);
  if (!version) return std::unexpected(std::move(version.error()));
  if (!*version) return std::unexpected(Error::make<ErrorCode::UnknownDocument>(s.document_row_id));
  auto signed_before = query_row(c,
                                 "SELECT EXISTS (SELECT 1 FROM document_signatures WHERE tenant_id = ?1 "
                                 "AND document_row_id = ?2 AND role = ?3)",
                                 {tenant, s.document_row_id, s.role}, col_flag);
  if (!signed_before) return std::unexpected(std::move(signed_before.error()));
  if (*signed_before) return std::unexpected(Error::make<ErrorCode::InvalidInput>(std::string(kRoleSigned)));
  for (const auto& [sha, size] : {std::pair{&s.png_sha256, s.png_size}, std::pair{&s.pdf_sha256, s.pdf_size}}) {
    auto stored = attachment_file_size(c, tenant, *sha);
    if (!stored) return std::unexpected(std::move(stored.error()));
    if (*stored != size) return std::unexpected(Error::make<ErrorCode::AttachmentSize>());
  }
  auto inserted = execute(c,
                          "INSERT INTO document_signatures (tenant_id, id, case_id, document_row_id, role, signer, "
                          "png_sha256, pdf_sha256, signed_at, actor, actor_name, device_name, device_time, op_id) "
                          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)",
                          {tenant, s.id, s.case_id, s.document_row_id, s.role, s.signer, s.png_sha256, s.pdf_sha256,
                           s.signed_at, s.actor, s.actor_name, s.device_name, s.device_time, s.op_id});
  if (!inserted) return std::unexpected(std::move(inserted.error()));
  return true;
}

}  // namespace pelora::store::documents
