#include "store/cases/case_events.hpp"

#include "store/access/access_checks.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store {
namespace {

Result<json::Value> payload_of(std::string_view text) {
  auto value = json::parse(text);
  if (!value)
    return std::unexpected(Error::sqlite(SqliteFailure{SqliteFailure::Kind::WrongType, 0,
                                                       "conversion failure of column `payload_json`: " +
                                                           value.error().to_string()}));
  return std::move(*value);
}

constexpr auto kEventRow =
    column_table(column<&CaseEvent::seq>("seq"), column<&CaseEvent::kind>("kind"),
                 column<&CaseEvent::payload, payload_of>("payload_json"), column<&CaseEvent::actor>("actor"),
                 column<&CaseEvent::recorded_at>("recorded_at"), column<&CaseEvent::device_name>("device_name"),
                 column<&CaseEvent::device_time>("device_time"));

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
  return query_rows(c, kEventRow.select("FROM case_events WHERE tenant_id = ?1 AND case_id = ?2 ORDER BY seq"),
                    {tenant, case_id}, kEventRow);
}

Result<std::optional<CaseEvent>> case_created_event(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto a = check_case_access(*g, case_id); !a) return std::unexpected(std::move(a.error()));
  return query_optional_row(g->connection(),
                            kEventRow.select("FROM case_events WHERE tenant_id = ?1 AND case_id = ?2 AND "
                                             "kind = 'case_created' ORDER BY seq LIMIT 1"),
                            {tenant, case_id}, kEventRow);
}

}  // namespace pelora::store
