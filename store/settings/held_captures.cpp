#include "store/settings/held_captures.hpp"

#include "store/db/column_table.hpp"
#include "support/ids/uuid.hpp"

namespace pelora::store {

Result<std::string> hold_capture(Store& store, std::string_view tenant, std::string_view person_id,
                                 const std::optional<std::string>& case_id, std::string_view pages) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  std::string id = ids::new_id();
  auto now = store.now_text();
  if (!now) return std::unexpected(std::move(now.error()));
  auto r = execute(g->connection(),
                   "INSERT INTO held_captures (tenant_id, id, person_id, taken_at, case_id, pages)"
                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                   {tenant, id, person_id, *now, case_id, pages});
  if (!r) return std::unexpected(std::move(r.error()));
  return id;
}

constexpr auto kCaptureSummaryRow =
    column_table(column<&CaptureSummary::id>("id"), column<&CaptureSummary::taken_at>("taken_at"),
                 column<&CaptureSummary::case_id>("case_id"));

Result<std::vector<CaptureSummary>> held_captures(Store& store, std::string_view tenant, std::string_view person_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(
      g->connection(),
      kCaptureSummaryRow.select("FROM held_captures WHERE tenant_id = ?1 AND person_id = ?2 ORDER BY taken_at, id"),
      {tenant, person_id}, kCaptureSummaryRow);
}

Result<std::optional<std::string>> held_capture_pages(Store& store, std::string_view tenant,
                                                      std::string_view person_id, std::string_view capture_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(),
                            "SELECT pages FROM held_captures WHERE tenant_id = ?1 AND person_id = ?2 AND id = ?3",
                            {tenant, person_id, capture_id}, col_text);
}

Status drop_held_capture(Store& store, std::string_view tenant, std::string_view person_id,
                         std::string_view capture_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto r = execute(g->connection(), "DELETE FROM held_captures WHERE tenant_id = ?1 AND person_id = ?2 AND id = ?3",
                   {tenant, person_id, capture_id});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

}  // namespace pelora::store
