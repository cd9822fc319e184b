#include "store/settings/place_kinds.hpp"

#include "store/codec/columns/place_columns.hpp"
#include "store/db/column_table.hpp"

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

// The catalogue is filled in from the place's kind after the row is read.
constexpr auto kPlaceKindAndWorksRow =
    column_table(column<&PlaceKindAndWorks::kind>("kind"), column<&PlaceKindAndWorks::works, place_works_of>("works"));

Result<std::optional<PlaceKindAndWorks>> kind_and_works(Store& store, std::string_view tenant,
                                                        std::string_view place_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto row = query_optional_row(g->connection(),
                                kPlaceKindAndWorksRow.select("FROM locations WHERE tenant_id = ?1 AND id = ?2"),
                                {tenant, place_id}, kPlaceKindAndWorksRow);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::nullopt;
  auto catalogue = kind_works_on(g->connection(), tenant, (*row)->kind);
  if (!catalogue) return std::unexpected(std::move(catalogue.error()));
  (*row)->catalogue = std::move(*catalogue);
  return row;
}

}  // namespace pelora::store
