#include "store/cases/case_events.hpp"

#include "store/access/access_checks.hpp"

namespace pelora::store {
namespace {

Result<CaseEvent> map_event(const Row& r) {
  Columns k(r);
  CaseEvent e;
  e.seq = k.integer(0);
  e.kind = k.text(1);
  std::string payload = k.text(2);
  e.actor = k.text(3);
  e.recorded_at = k.text(4);
  e.device_name = k.optional_text(5);
  e.device_time = k.optional_text(6);
  if (k.error()) return std::unexpected(*k.error());
  auto value = json::parse(payload);
  if (!value)
    return std::unexpected(Error::sqlite(SqliteFailure{SqliteFailure::Kind::WrongType, 0,
                                                       "conversion failure of column `payload_json`: " +
                                                           value.error().to_string()}));
  e.payload = std::move(*value);
  return e;
}

constexpr std::string_view kColumns =
    "SELECT seq, kind, payload_json, actor, recorded_at, device_name, device_time FROM case_events";

}  // namespace

Result<std::vector<CaseEvent>> case_events(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto a = check_case_access(*g, case_id); !a) return std::unexpected(std::move(a.error()));
  Connection& c = g->connection();
  auto exists =
      query_row(c, "SELECT EXISTS(SELECT 1 FROM cases WHERE tenant_id = ?1 AND id = ?2)", {tenant, case_id}, col_flag);
  if (!exists) return std::unexpected(std::move(exists.error()));
  if (!*exists) return std::unexpected(unknown_case(case_id));
  return query_rows(c, std::string(kColumns) + " WHERE tenant_id = ?1 AND case_id = ?2 ORDER BY seq",
                    {tenant, case_id}, map_event);
}

Result<std::optional<CaseEvent>> case_created_event(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto a = check_case_access(*g, case_id); !a) return std::unexpected(std::move(a.error()));
  return query_optional_row(g->connection(),
                            std::string(kColumns) +
                                " WHERE tenant_id = ?1 AND case_id = ?2 AND kind = 'case_created' ORDER BY seq LIMIT 1",
                            {tenant, case_id}, map_event);
}

}  // namespace pelora::store
