#include "store/rows/list_filters.hpp"

#include "store/db/column_table.hpp"

namespace pelora::store {

bool recipients_mode_replaces(std::optional<std::string_view> mode) {
  return mode && *mode == "replaces";
}

Result<bool> signature_exists(Connection& c, std::string_view tenant_id, std::string_view document_row_id,
                              std::string_view role) {
  auto s = prepare_cached_statement(c,
                                    "SELECT EXISTS (SELECT 1 FROM document_signatures WHERE tenant_id = ?1 AND "
                                    "document_row_id = ?2 AND role = ?3)");
  if (!s) return std::unexpected(std::move(s.error()));
  return read_row(*s, {tenant_id, document_row_id, role}, col_flag);
}

using ChoiceStep = std::pair<std::string, std::string>;
constexpr auto kChoiceStep =
    column_table(column<&ChoiceStep::first>("choice_id"), column<&ChoiceStep::second>("step_id"));

Result<std::map<std::string, std::string>> choice_steps(Connection& c, std::string_view tenant_id,
                                                        std::string_view case_id) {
  auto s = prepare_cached_statement(c, kChoiceStep.select("FROM case_choices WHERE tenant_id = ?1 AND case_id = ?2"));
  if (!s) return std::unexpected(std::move(s.error()));
  auto rows = read_rows(*s, {tenant_id, case_id}, kChoiceStep);
  if (!rows) return std::unexpected(std::move(rows.error()));
  return std::map<std::string, std::string>(std::make_move_iterator(rows->begin()),
                                            std::make_move_iterator(rows->end()));
}

std::vector<std::optional<std::string>> referenced_ids(const domain::FieldValues& values,
                                                       std::span<const std::string> keys) {
  std::vector<std::optional<std::string>> out;
  out.reserve(keys.size());
  for (const std::string& key : keys) {
    const auto it = values.find(key);
    const std::string* id = it == values.end() ? nullptr : it->second.as_ref();
    out.push_back(id ? std::optional<std::string>(*id) : std::nullopt);
  }
  return out;
}

}  // namespace pelora::store
