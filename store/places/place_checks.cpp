#include "store/places/place_checks.hpp"

#include <utility>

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

Result<std::optional<CrematoriumFacts>> crematorium_facts(Connection& c, std::string_view tenant_id,
                                                          std::string_view place_id) {
  return query_optional_row(c,
                            "SELECT features, trips, crematorium_rules FROM locations "
                            "WHERE tenant_id = ?1 AND id = ?2 AND kind = 'krematorium'",
                            {tenant_id, place_id}, [](const Row& r) -> Result<CrematoriumFacts> {
                              Columns k(r);
                              CrematoriumFacts f{k.text(0), k.text(1), k.text(2)};
                              return k.done(std::move(f));
                            });
}

Result<std::optional<CemeteryFacts>> cemetery_facts(Connection& c, std::string_view tenant_id,
                                                    std::string_view place_id) {
  return query_optional_row(c, "SELECT grave_kinds, works, rota FROM locations WHERE tenant_id = ?1 AND id = ?2",
                            {tenant_id, place_id}, [](const Row& r) -> Result<CemeteryFacts> {
                              Columns k(r);
                              CemeteryFacts f{k.text(0), k.text(1), k.text(2)};
                              return k.done(std::move(f));
                            });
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

Result<std::optional<RoomCheck>> room(Connection& c, std::string_view tenant_id, std::string_view room_id) {
  return query_optional_row(c, "SELECT name, active FROM rooms WHERE tenant_id = ?1 AND id = ?2",
                            {tenant_id, room_id}, [](const Row& r) -> Result<RoomCheck> {
                              Columns k(r);
                              RoomCheck rc{k.text(0), k.flag(1)};
                              return k.done(std::move(rc));
                            });
}

Result<std::optional<std::string>> case_field_json(Connection& c, std::string_view tenant_id, std::string_view case_id,
                                                   std::string_view key) {
  return query_optional_row(c, "SELECT value_json FROM case_fields WHERE tenant_id = ?1 AND case_id = ?2 AND key = ?3",
                            {tenant_id, case_id, key}, col_text);
}

Result<std::optional<OtherCase>> case_holding(Connection& c, std::string_view tenant_id, std::string_view case_id,
                                              std::string_view field, std::string_view value_json,
                                              std::string_view left_field) {
  return query_optional_row(
      c,
      "SELECT c.id, c.number FROM cases c "
      "JOIN case_fields f ON f.tenant_id = c.tenant_id AND f.case_id = c.id AND f.key = ?3 AND f.value_json = ?4 "
      "WHERE c.tenant_id = ?1 AND c.id <> ?2 AND c.trashed_at IS NULL "
      "AND NOT EXISTS (SELECT 1 FROM case_fields g WHERE g.tenant_id = c.tenant_id AND g.case_id = c.id "
      "AND g.key = ?5) "
      "ORDER BY c.number IS NULL, c.number, c.id LIMIT 1",
      {tenant_id, case_id, field, value_json, left_field}, [](const Row& r) -> Result<OtherCase> {
        Columns k(r);
        OtherCase o{k.text(0), k.optional_text(1)};
        return k.done(std::move(o));
      });
}

}  // namespace pelora::store::places
