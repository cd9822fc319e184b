#include "store/definitions/definitions.hpp"

#include <fmt/format.h>

#include "store/db/column_table.hpp"

namespace pelora::store::definitions {
namespace {

constexpr auto kActiveRow =
    column_table(column<&Active::process>("process"), column<&Active::definition_id>("definition_id"),
                 column<&Active::definition_version>("definition_version"));

}  // namespace

Result<std::string> definition_json(Connection& c, std::string_view tenant_id, std::string_view id,
                                    std::uint32_t version) {
  auto r = query_optional_row(c,
                              "SELECT json FROM workflow_definitions WHERE tenant_id = ?1 AND id = ?2 AND version = ?3",
                              {tenant_id, id, version}, col_text);
  if (!r) return std::unexpected(std::move(r.error()));
  if (!*r)
    return std::unexpected(Error::make<ErrorCode::UnknownDefinition>(std::string(id), fmt::format("{}", version)));
  return std::move(**r);
}

Result<std::vector<std::uint32_t>> versions(Connection& c, std::string_view tenant_id, std::string_view id) {
  return query_rows(c, "SELECT version FROM workflow_definitions WHERE tenant_id = ?1 AND id = ?2 ORDER BY version",
                    {tenant_id, id}, [](const Row& r) { return r.u32(0); });
}

Result<std::optional<Active>> active_of_process(Connection& c, std::string_view tenant_id, std::string_view process) {
  return query_optional_row(c, kActiveRow.select("FROM active_definition WHERE tenant_id = ?1 AND process = ?2"),
                            {tenant_id, process}, kActiveRow);
}

Result<std::optional<std::uint32_t>> active_version(Connection& c, std::string_view tenant_id,
                                                    std::string_view definition_id) {
  return query_optional_row(c,
                            "SELECT definition_version FROM active_definition "
                            "WHERE tenant_id = ?1 AND definition_id = ?2",
                            {tenant_id, definition_id}, [](const Row& r) { return r.u32(0); });
}

Result<std::vector<Active>> all_active(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kActiveRow.select("FROM active_definition WHERE tenant_id = ?1 ORDER BY process != ?2, process"),
                    {tenant_id, "sterbefall"}, kActiveRow);
}

Result<std::optional<std::uint32_t>> whats_new_seen(Connection& c, std::string_view tenant_id,
                                                    std::string_view user_id, std::string_view definition_id) {
  return query_optional_row(
      c, "SELECT version FROM whats_new_seen WHERE tenant_id = ?1 AND user_id = ?2 AND definition_id = ?3",
      {tenant_id, user_id, definition_id}, [](const Row& r) { return r.u32(0); });
}

constexpr auto kChoiceValueRow =
    column_table(column<&ChoiceValue::field>("field"), column<&ChoiceValue::key>("key"),
                 column<&ChoiceValue::label>("label"), column<&ChoiceValue::removed>("removed"),
                 column<&ChoiceValue::added_by>("added_by"), column<&ChoiceValue::added_at>("added_at"));

Result<std::vector<ChoiceValue>> choice_values(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kChoiceValueRow.select("FROM choice_values WHERE tenant_id = ?1 ORDER BY field, added_at, key"),
                    {tenant_id}, kChoiceValueRow);
}

}  // namespace pelora::store::definitions
