#include "store/vehicles/carriers.hpp"

namespace pelora::store::vehicles {

Result<std::vector<Carrier>> carriers(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT id, name, active, cooling_label, is_default FROM carriers WHERE tenant_id = ?1 "
                    "ORDER BY id",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      Carrier c{k.text(0), k.text(1), k.flag(2), k.text(3), k.flag(4)};
                      return k.done(std::move(c));
                    });
}

}  // namespace pelora::store::vehicles
