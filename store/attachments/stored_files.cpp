#include "store/attachments/stored_files.hpp"

#include <algorithm>
#include <set>
#include <variant>

#include "store/codec/action_json.hpp"
#include "store/db/tenant_guard.hpp"
#include "store/documents/document_versions.hpp"
#include "store/rows/file_checks.hpp"

namespace pelora::store::attachments {

Result<std::string> store_file(Store& store, std::string_view tenant, const Bytes& bytes) {
  return guarded(store, tenant, [&](Connection& c) -> Result<std::string> {
    std::string sha = documents::file_hash(bytes);
    auto r = execute(c,
                     "INSERT INTO attachment_files (tenant_id, sha256, bytes) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT (tenant_id, sha256) DO NOTHING",
                     {tenant, sha, bytes});
    if (!r) return std::unexpected(std::move(r.error()));
    return sha;
  });
}

Result<std::optional<Bytes>> file_bytes(Store& store, std::string_view tenant, std::string_view sha256) {
  return guarded(store, tenant, [&](Connection& c) { return stored_blob(c, FileTable::Attachments, tenant, sha256); });
}

Result<std::optional<std::int64_t>> file_length(Store& store, std::string_view tenant, std::string_view sha256) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, "SELECT length(bytes) FROM attachment_files WHERE tenant_id = ?1 AND sha256 = ?2",
                              {tenant, sha256}, col_integer);
  });
}

Result<bool> file_stored(Store& store, std::string_view tenant, std::string_view sha256) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c, "SELECT EXISTS (SELECT 1 FROM attachment_files WHERE tenant_id = ?1 AND sha256 = ?2)",
                     {tenant, sha256}, col_flag);
  });
}

Result<bool> file_in_use(Store& store, std::string_view tenant, std::string_view sha256) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c,
                     "SELECT EXISTS (SELECT 1 FROM attachments WHERE tenant_id = ?1 AND removed_at IS NULL "
                     "AND (sha256 = ?2 OR thumb_sha256 = ?2)) "
                     "OR EXISTS (SELECT 1 FROM refused_attachments WHERE tenant_id = ?1 "
                     "AND (sha256 = ?2 OR thumb_sha256 = ?2)) "
                     "OR EXISTS (SELECT 1 FROM document_signatures WHERE tenant_id = ?1 "
                     "AND (png_sha256 = ?2 OR pdf_sha256 = ?2))",
                     {tenant, sha256}, col_flag);
  });
}

Result<std::vector<std::string>> unnamed_files(Store& store, std::string_view tenant, std::string_view cutoff) {
  return guarded(store, tenant, [&](Connection& c) {
    // A received mail whose file list does not read keeps every file whose
    // hash its text holds, rather than failing the clean-up of all others.
    return query_rows(c,
                      "SELECT f.sha256 FROM attachment_files f WHERE f.tenant_id = ?1"
                      " AND NOT EXISTS (SELECT 1 FROM attachments a WHERE a.tenant_id = ?1 AND a.sha256 = f.sha256"
                      "  AND a.purged_at IS NULL AND (a.removed_at IS NULL OR a.removed_at >= ?2))"
                      " AND NOT EXISTS (SELECT 1 FROM attachments a WHERE a.tenant_id = ?1"
                      "  AND a.thumb_sha256 = f.sha256 AND a.purged_at IS NULL"
                      "  AND (a.removed_at IS NULL OR a.removed_at >= ?2))"
                      " AND NOT EXISTS (SELECT 1 FROM refused_attachments r WHERE r.tenant_id = ?1"
                      "  AND (r.sha256 = f.sha256 OR r.thumb_sha256 = f.sha256))"
                      " AND NOT EXISTS (SELECT 1 FROM sent_mail_files m WHERE m.tenant_id = ?1"
                      "  AND m.sha256 = f.sha256)"
                      " AND NOT EXISTS (SELECT 1 FROM inbound_mails i WHERE i.tenant_id = ?1 AND CASE"
                      "  WHEN json_valid(i.files) THEN EXISTS (SELECT 1 FROM json_each(i.files) e"
                      "   WHERE CASE WHEN e.type = 'object' THEN json_extract(e.value, '$.sha256') = f.sha256"
                      "    OR json_extract(e.value, '$.thumb_sha256') = f.sha256 ELSE 0 END)"
                      "  ELSE instr(i.files, f.sha256) > 0 END)"
                      " AND NOT EXISTS (SELECT 1 FROM document_signatures s WHERE s.tenant_id = ?1"
                      "  AND (s.png_sha256 = f.sha256 OR s.pdf_sha256 = f.sha256))"
                      " ORDER BY f.sha256",
                      {tenant, cutoff}, col_text);
  });
}

Result<std::vector<std::string>> unsent_file_actions(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c,
                      "SELECT action_json FROM pending_actions WHERE tenant_id = ?1 AND acked_at IS NULL "
                      "AND (action_json LIKE '%add_attachment%' OR action_json LIKE '%sign_document%') ORDER BY seq",
                      {tenant}, col_text);
  });
}

std::vector<std::string> hashes_named_by_actions(const std::vector<std::string>& action_texts,
                                                 const std::vector<std::string>& candidates) {
  std::set<std::string> named;
  for (const std::string& text : action_texts) {
    auto action = read_action(text);
    if (!action) {
      // Never lose a file an unsent action may need: keep whatever it mentions.
      for (const std::string& h : candidates)
        if (text.find(h) != std::string::npos) named.insert(h);
      continue;
    }
    if (const auto* add = std::get_if<actions::AddAttachment>(&*action)) {
      named.insert(add->sha256);
      if (add->thumb_sha256) named.insert(*add->thumb_sha256);
    } else if (const auto* sign = std::get_if<actions::SignDocument>(&*action)) {
      named.insert(sign->png_sha256);
      named.insert(sign->pdf_sha256);
    }
  }
  return {named.begin(), named.end()};
}

Result<std::vector<std::string>> collect_files(Store& store, std::string_view tenant, std::string_view cutoff) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto s = store.enable_secure_delete(); !s) return std::unexpected(std::move(s.error()));
  Connection& c = g->connection();
  // What may go is decided and deleted in one transaction, so nothing that
  // names a file can come in between.
  auto gone = write_transaction(c, [&]() -> Result<std::vector<std::string>> {
    auto candidates = unnamed_files(store, tenant, cutoff);
    if (!candidates) return std::unexpected(std::move(candidates.error()));
    if (candidates->empty()) return std::vector<std::string>{};
    auto texts = unsent_file_actions(store, tenant);
    if (!texts) return std::unexpected(std::move(texts.error()));
    const std::vector<std::string> kept = hashes_named_by_actions(*texts, *candidates);
    std::vector<std::string> out;
    for (std::string& h : *candidates) {
      if (std::binary_search(kept.begin(), kept.end(), h)) continue;
      auto r = execute(c, "DELETE FROM attachment_files WHERE tenant_id = ?1 AND sha256 = ?2", {tenant, h});
      if (!r) return std::unexpected(std::move(r.error()));
      out.push_back(std::move(h));
    }
    return out;
  });
  if (gone && !gone->empty()) store.checkpoint_wal();
  return gone;
}

Result<std::vector<std::string>> missing_product_images(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c,
                      "SELECT sha FROM ("
                      " SELECT thumb_sha256 AS sha, 0 AS pass FROM products WHERE tenant_id = ?1"
                      " UNION ALL SELECT photo_sha256, 1 FROM products WHERE tenant_id = ?1"
                      ") WHERE sha IS NOT NULL"
                      " AND NOT EXISTS (SELECT 1 FROM product_photos p WHERE p.tenant_id = ?1 AND p.sha256 = sha)"
                      " GROUP BY sha ORDER BY MIN(pass), sha",
                      {tenant}, col_text);
  });
}

}  // namespace pelora::store::attachments
