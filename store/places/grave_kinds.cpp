#include "store/places/grave_kinds.hpp"

#include <string>
#include <utility>
#include <vector>

#include "store/codec/columns/place_columns.hpp"
#include "support/ids/uuid.hpp"

namespace pelora::store::places {

Result<std::int64_t> seed_grave_kinds(Store& store, std::string_view tenant_id) {
  auto g = store.guard(tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  auto device = store.is_device();
  if (!device) return std::unexpected(std::move(device.error()));
  if (*device) return std::int64_t{0};
  auto now = store.now_text();
  if (!now) return std::unexpected(std::move(now.error()));
  Connection& c = g->connection();
  return write_transaction(c, [&]() -> Result<std::int64_t> {
    auto lists = query_rows(c, "SELECT grave_kinds FROM locations WHERE tenant_id = ?1 ORDER BY name, id", {tenant_id},
                            col_text);
    if (!lists) return std::unexpected(std::move(lists.error()));
    auto next =
        query_row(c, "SELECT COALESCE((SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'change_seq'), 0) + 1", {},
                  col_integer);
    if (!next) return std::unexpected(std::move(next.error()));
    std::int64_t added = 0;
    for (const std::string& list : *lists) {
      for (const domain::GraveKind& kind : grave_kinds_of(list)) {
        if (kind.key.empty() || kind.name.empty()) continue;
        auto known = query_row(c,
                               "SELECT EXISTS (SELECT 1 FROM grave_kinds WHERE tenant_id = ?1"
                               " AND (key = ?2 OR name = ?3 COLLATE NOCASE))",
                               {tenant_id, kind.key, kind.name}, col_flag);
        if (!known) return std::unexpected(std::move(known.error()));
        if (*known) continue;
        auto inserted =
            execute(c,
                    "INSERT INTO grave_kinds (tenant_id, id, key, name, anonymous, active, created_at,"
                    " change_seq, funeral_kind) VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6, ?7, ?8)",
                    {tenant_id, ids::new_id(), kind.key, kind.name, kind.anonymous, *now, *next, kind.funeral_kind});
        if (!inserted) return std::unexpected(std::move(inserted.error()));
        ++added;
      }
    }
    if (added > 0) {
      auto counted = execute(c,
                             "INSERT INTO meta (key, value) VALUES ('change_seq', ?1) ON CONFLICT (key)"
                             " DO UPDATE SET value = excluded.value",
                             {std::to_string(*next)});
      if (!counted) return std::unexpected(std::move(counted.error()));
    }
    return added;
  });
}

}  // namespace pelora::store::places
