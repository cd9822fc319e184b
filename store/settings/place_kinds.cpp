#include "store/settings/place_kinds.hpp"

#include "store/codec/columns/place_columns.hpp"

namespace pelora::store {
namespace {

Result<std::vector<domain::PlaceWork>> kind_works_on(Connection& c, std::string_view tenant,
                                                     std::string_view kind_key) {
  auto text = query_optional_row(c, "SELECT works FROM location_kinds WHERE tenant_id = ?1 AND key = ?2",
                                 {tenant, kind_key}, col_text);
  if (!text) return std::unexpected(std::move(text.error()));
  if (!*text) return std::vector<domain::PlaceWork>{};
  return kind_works_of(**text);
}

}  // namespace

Result<std::vector<OwnField>> own_fields(Store& store, std::string_view tenant, std::string_view entity) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto text =
      query_optional_row(g->connection(), "SELECT fields FROM own_field_sets WHERE tenant_id = ?1 AND entity = ?2",
                         {tenant, entity}, col_text);
  if (!text) return std::unexpected(std::move(text.error()));
  if (!*text) return std::vector<OwnField>{};
  return own_fields_of(**text);
}

Result<std::vector<domain::PlaceWork>> kind_works(Store& store, std::string_view tenant, std::string_view kind_key) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return kind_works_on(g->connection(), tenant, kind_key);
}

Result<std::optional<PlaceKindAndWorks>> kind_and_works(Store& store, std::string_view tenant,
                                                        std::string_view place_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto row =
      query_optional_row(g->connection(), "SELECT kind, works FROM locations WHERE tenant_id = ?1 AND id = ?2",
                         {tenant, place_id}, [](const Row& r) {
                           Columns k(r);
                           PlaceKindAndWorks out{k.text(0), {}, {}};
                           out.works = place_works_of(k.text(1));
                           return k.done(std::move(out));
                         });
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::nullopt;
  auto catalogue = kind_works_on(g->connection(), tenant, (*row)->kind);
  if (!catalogue) return std::unexpected(std::move(catalogue.error()));
  (*row)->catalogue = std::move(*catalogue);
  return row;
}

}  // namespace pelora::store
