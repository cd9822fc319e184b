#include "store/rows/list_filters.hpp"

namespace pelora::store {

bool recipients_mode_replaces(std::optional<std::string_view> mode) { return mode && *mode == "replaces"; }

Result<bool> signature_exists(Connection& c, std::string_view tenant_id, std::string_view document_row_id,
                              std::string_view role) {
  auto s = prepare_cached_statement(c,
                                    "SELECT EXISTS (SELECT 1 FROM document_signatures WHERE tenant_id = ?1 AND "
                                    "document_row_id = ?2 AND role = ?3)");
  if (!s) return std::unexpected(std::move(s.error()));
  return read_row(*s, {tenant_id, document_row_id, role}, col_flag);
}

}  // namespace pelora::store
