#include "store/cases/small_operations.hpp"

#include <algorithm>

#include "store/cases/process_definition.hpp"

namespace pelora::store {

bool has_ref_field(const domain::Schema& schema, std::string_view key) {
  const domain::FieldDecl* decl = schema.field(key);
  if (!decl) return false;
  if (decl->type == domain::FieldKind::Ref) return true;
  return std::any_of(decl->fields.begin(), decl->fields.end(),
                     [](const domain::FieldDecl& sub) { return sub.type == domain::FieldKind::Ref; });
}

Error no_request_block_error() {
  return Error::make(ErrorCode::InvalidInput, {"Dieser Ablauf kennt keine Anfrage mit Zusage."});
}

bool all_not_requested(const std::vector<std::string>& labels) {
  return std::all_of(labels.begin(), labels.end(), [](const std::string& label) {
    return label.ends_with("Noch nicht angefragt") || label.ends_with("Keine Anfrage nötig");
  });
}

std::vector<std::string> other_entries(const std::vector<std::string>& names,
                                       const std::optional<std::string>& leave_out) {
  std::vector<std::string> out;
  for (const std::string& n : names)
    if (!leave_out || n != *leave_out) out.push_back(n);
  return out;
}

bool pull_definitions_readable(const std::vector<std::string>& definition_jsons) {
  return std::all_of(definition_jsons.begin(), definition_jsons.end(),
                     [](const std::string& json) { return read_definition(json).has_value(); });
}

Result<std::int64_t> stored_file_count(Connection& c, std::string_view tenant) {
  return query_row(c,
                   "SELECT (SELECT COUNT(*) FROM attachment_files WHERE tenant_id = ?1)"
                   " + (SELECT COUNT(*) FROM vehicle_paper_files WHERE tenant_id = ?1)",
                   {tenant}, col_integer);
}

}  // namespace pelora::store
