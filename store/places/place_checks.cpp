#include "store/places/place_checks.hpp"

#include <utility>

#include "store/db/column_table.hpp"

namespace pelora::store::places {
namespace {

Result<bool> exists(Connection& c, std::string_view sql, const Params& params) {
  return query_row(c, sql, params, col_flag);
}

}  // namespace

Result<std::optional<std::string>> place_features(Connection& c, std::string_view tenant_id, std::string_view place_id) {
  return query_optional_row(c, "SELECT features FROM locations WHERE tenant_id = ?1 AND id = ?2",
                            {tenant_id, place_id}, col_text);
}

Result<std::optional<std::string>> crematorium_rules(Connection& c, std::string_view tenant_id,
                                                     std::string_view place_id) {
  return query_optional_row(c, "SELECT crematorium_rules FROM locations WHERE tenant_id = ?1 AND id = ?2",
                            {tenant_id, place_id}, col_text);
}

constexpr auto kCrematoriumFactsRow =
    column_table(column<&CrematoriumFacts::features>("features"), column<&CrematoriumFacts::trips>("trips"),
                 column<&CrematoriumFacts::crematorium_rules>("crematorium_rules"));

Result<std::optional<CrematoriumFacts>> crematorium_facts(Connection& c, std::string_view tenant_id,
                                                          std::string_view place_id) {
  return query_optional_row(
      c, kCrematoriumFactsRow.select("FROM locations WHERE tenant_id = ?1 AND id = ?2 AND kind = 'krematorium'"),
      {tenant_id, place_id}, kCrematoriumFactsRow);
}

constexpr auto kCemeteryFactsRow =
    column_table(column<&CemeteryFacts::grave_kinds>("grave_kinds"), column<&CemeteryFacts::works>("works"),
                 column<&CemeteryFacts::rota>("rota"));

Result<std::optional<CemeteryFacts>> cemetery_facts(Connection& c, std::string_view tenant_id,
                                                    std::string_view place_id) {
  return query_optional_row(c, kCemeteryFactsRow.select("FROM locations WHERE tenant_id = ?1 AND id = ?2"),
                            {tenant_id, place_id}, kCemeteryFactsRow);
}

Result<std::optional<bool>> place_active(Connection& c, std::string_view tenant_id, std::string_view place_id) {
  return query_optional_row(c, "SELECT active FROM locations WHERE tenant_id = ?1 AND id = ?2", {tenant_id, place_id},
                            col_flag);
}

Result<bool> branch_exists(Connection& c, std::string_view tenant_id, std::string_view branch_id) {
  return exists(c, "SELECT EXISTS (SELECT 1 FROM branches WHERE tenant_id = ?1 AND id = ?2)", {tenant_id, branch_id});
}

Result<bool> place_exists(Connection& c, std::string_view tenant_id, std::string_view place_id) {
  return exists(c, "SELECT EXISTS (SELECT 1 FROM locations WHERE tenant_id = ?1 AND id = ?2)", {tenant_id, place_id});
}

Result<bool> place_or_branch_exists(Connection& c, std::string_view tenant_id, std::string_view id) {
  return exists(c,
                "SELECT EXISTS (SELECT 1 FROM locations WHERE tenant_id = ?1 AND id = ?2) "
                "OR EXISTS (SELECT 1 FROM branches WHERE tenant_id = ?1 AND id = ?2)",
                {tenant_id, id});
}

Status check_task_place(Connection& c, std::string_view tenant_id, std::string_view place_id) {
  auto found = place_exists(c, tenant_id, place_id);
  if (!found) return std::unexpected(std::move(found.error()));
  if (!*found) return std::unexpected(Error::make<ErrorCode::UnknownLocation>(std::string(place_id)));
  return {};
}

constexpr auto kRoomCheckRow = column_table(column<&RoomCheck::name>("name"), column<&RoomCheck::active>("active"));

Result<std::optional<RoomCheck>> room(Connection& c, std::string_view tenant_id, std::string_view room_id) {
  return query_optional_row(c, kRoomCheckRow.select("FROM rooms WHERE tenant_id = ?1 AND id = ?2"),
                            {tenant_id, room_id}, kRoomCheckRow);
}

Result<std::optional<std::string>> case_field_json(Connection& c, std::string_view tenant_id, std::string_view case_id,
                                                   std::string_view key) {
  return query_optional_row(c, "SELECT value_json FROM case_fields WHERE tenant_id = ?1 AND case_id = ?2 AND key = ?3",
                            {tenant_id, case_id, key}, col_text);
}

constexpr auto kOtherCaseRow = column_table(column<&OtherCase::id>("c.id"), column<&OtherCase::number>("c.number"));

Result<std::optional<OtherCase>> case_holding(Connection& c, std::string_view tenant_id, std::string_view case_id,
                                              std::string_view field, std::string_view value_json,
                                              std::string_view left_field) {
  return query_optional_row(
      c,
      kOtherCaseRow.select("FROM cases c JOIN case_fields f ON f.tenant_id = c.tenant_id AND f.case_id = c.id AND "
                           "f.key = ?3 AND f.value_json = ?4 WHERE c.tenant_id = ?1 AND c.id <> ?2 AND c.trashed_at IS "
                           "NULL AND NOT EXISTS (SELECT 1 FROM case_fields g WHERE g.tenant_id = c.tenant_id AND "
                           "g.case_id = c.id AND g.key = ?5) ORDER BY c.number IS NULL, c.number, c.id LIMIT 1"),
      {tenant_id, case_id, field, value_json, left_field}, kOtherCaseRow);
}

}  // namespace pelora::store::places
