#include "store/vehicles/carriers.hpp"

#include "store/db/column_table.hpp"

namespace pelora::store::vehicles {

namespace {

constexpr auto kCarrierRow =
    column_table(column<&Carrier::id>("id"), column<&Carrier::name>("name"), column<&Carrier::active>("active"),
                 column<&Carrier::cooling_label>("cooling_label"), column<&Carrier::is_default>("is_default"));

}  // namespace

Result<std::vector<Carrier>> carriers(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(), kCarrierRow.select("FROM carriers WHERE tenant_id = ?1 ORDER BY id"), {tenant},
                    kCarrierRow);
}

}  // namespace pelora::store::vehicles
