#include "store/cases/image_rows.hpp"

#include <utility>

namespace pelora::store {

Status insert_attachment_images(Connection& c, std::string_view tenant, std::string_view case_id,
                                const std::vector<AttachmentImage>& images) {
  if (images.empty()) return {};
  auto unrefuse = prepare_statement(c, "DELETE FROM refused_attachments WHERE tenant_id = ?1 AND id = ?2");
  if (!unrefuse) return std::unexpected(std::move(unrefuse.error()));
  auto insert = prepare_statement(c,
                                  "INSERT INTO attachments (tenant_id, id, case_id, field, art, name, mime, sha256, "
                                  "thumb_sha256, size, created_at, created_by, created_by_name, title, removed_at, "
                                  "removed_by, removed_by_name) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, "
                                  "?12, ?13, ?14, ?15, ?16, ?17)");
  if (!insert) return std::unexpected(std::move(insert.error()));
  for (const AttachmentImage& a : images) {
    if (auto r = execute_statement(*unrefuse, {tenant, a.id}); !r) return std::unexpected(std::move(r.error()));
    auto r = execute_statement(
        *insert, {tenant, a.id, case_id, a.field, a.art, a.name, a.mime, a.sha256, a.thumb_sha256, a.size, a.created_at,
                  a.created_by, a.created_by_name, a.title, a.removed_at, a.removed_by, a.removed_by_name});
    if (!r) return std::unexpected(std::move(r.error()));
  }
  return {};
}

Status insert_signature_images(Connection& c, std::string_view tenant, std::string_view case_id,
                               const std::vector<SignatureImage>& images) {
  if (images.empty()) return {};
  auto insert = prepare_statement(c,
                                  "INSERT INTO document_signatures (tenant_id, id, case_id, document_row_id, role, "
                                  "signer, png_sha256, pdf_sha256, signed_at, actor, actor_name, device_name, "
                                  "device_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
  if (!insert) return std::unexpected(std::move(insert.error()));
  for (const SignatureImage& s : images) {
    auto r =
        execute_statement(*insert, {tenant, s.id, case_id, s.document_row_id, s.role, s.signer, s.png_sha256,
                                    s.pdf_sha256, s.signed_at, s.actor, s.actor_name, s.device_name, s.device_time});
    if (!r) return std::unexpected(std::move(r.error()));
  }
  return {};
}

}  // namespace pelora::store
