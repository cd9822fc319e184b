#include "store/cases/case_history.hpp"

#include "store/db/column_table.hpp"

namespace pelora::store {

Result<bool> case_purged(const Tenant& t, std::string_view case_id) {
  return query_row(t.connection(), "SELECT EXISTS (SELECT 1 FROM purged_cases WHERE tenant_id = ?1 AND id = ?2)",
                   {t.id(), case_id}, col_flag);
}

Result<bool> case_refused(const Tenant& t, std::string_view case_id) {
  return query_row(t.connection(),
                   "SELECT EXISTS (SELECT 1 FROM refused_cases WHERE tenant_id = ?1 AND case_id = ?2)",
                   {t.id(), case_id}, col_flag);
}

namespace {

struct Origin {
  std::string copy, name;
  std::optional<std::string> number;
};
constexpr auto kOriginRow = column_table(column<&Origin::copy>("k.case_id"), column<&Origin::name>("p.name"),
                                         column<&Origin::number>("c.number"));

}  // namespace

Result<SavepointOrigins> savepoint_origins(const Tenant& t) {
  auto rows = query_rows(
      t.connection(),
      kOriginRow.select(
          "FROM case_savepoint_copies k JOIN case_savepoints p ON p.tenant_id = k.tenant_id AND p.id = k.savepoint_id "
          "LEFT JOIN cases c ON c.tenant_id = k.tenant_id AND c.id = p.case_id WHERE k.tenant_id = ?1"),
      {t.id()}, kOriginRow);
  if (!rows) return std::unexpected(std::move(rows.error()));
  SavepointOrigins out;
  for (auto& o : *rows) out[o.copy] = {std::move(o.name), std::move(o.number)};
  return out;
}

}  // namespace pelora::store
