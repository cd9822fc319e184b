#include "store/access/kept_rights_store.hpp"

#include "store/codec/column_errors.hpp"
#include "store/db/meta.hpp"

namespace pelora::store {

Status keep_rights(Connection& c, std::string_view person_id, const KeptRights& kept) {
  return meta::set(c, kept_rights_key(person_id), write_kept_rights(kept));
}

Result<std::optional<KeptRights>> kept_rights(Connection& c, std::string_view person_id) {
  auto text = meta::get(c, kept_rights_key(person_id));
  if (!text) return std::unexpected(std::move(text.error()));
  if (!*text) return std::nullopt;
  auto kept = decode_kept_rights(**text);
  if (!kept) return std::unexpected(std::move(kept.error()));
  return std::move(*kept);
}

Status forget_pc_holder(Connection& c, std::string_view tenant_id, std::string_view person_id) {
  auto deleted =
      execute(c, "DELETE FROM pc_holders WHERE tenant_id = ?1 AND person_id = ?2", {tenant_id, person_id});
  if (!deleted) return std::unexpected(std::move(deleted.error()));
  return meta::remove(c, kept_rights_key(person_id));
}

}  // namespace pelora::store
