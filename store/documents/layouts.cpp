#include "store/documents/layouts.hpp"

#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"
#include "store/documents/document_versions.hpp"
#include "support/json/json.hpp"

namespace pelora::store::documents {

constexpr auto kLayoutRow = column_table(
    column<&LayoutRow::id>("id"), column<&LayoutRow::name>("name"), column<&LayoutRow::origin>("origin"),
    column<&LayoutRow::based_on>("based_on"), column<&LayoutRow::draft_json>("draft_json"),
    column<&LayoutRow::published_version>("published_version"), column<&LayoutRow::retired>("retired"),
    column<&LayoutRow::updated_at>("updated_at"), column<&LayoutRow::offered>("offered"),
    column<&LayoutRow::rule_json>("rule_json"), column<&LayoutRow::company_ids, text_list_of>("company_ids"));

Result<LayoutRow> layout(Store& store, std::string_view tenant, std::string_view layout_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto row = query_optional_row(g->connection(), kLayoutRow.select("FROM layouts WHERE tenant_id = ?1 AND id = ?2"),
                                {tenant, layout_id}, kLayoutRow);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownLayout>(std::string(layout_id)));
  return std::move(**row);
}

constexpr auto kPublishedLayoutRow =
    column_table(column<&PublishedLayout::version>("v.version"), column<&PublishedLayout::json>("v.json"));

Result<std::optional<PublishedLayout>> published_layout(Store& store, std::string_view tenant,
                                                        std::string_view layout_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(
      g->connection(),
      kPublishedLayoutRow.select(
          "FROM layouts l JOIN layout_versions v ON v.tenant_id = l.tenant_id AND v.layout_id = l.id AND v.version = "
          "l.published_version WHERE l.tenant_id = ?1 AND l.id = ?2 AND l.retired = 0"),
      {tenant, layout_id}, kPublishedLayoutRow);
}

constexpr auto kLayoutNameAndPathsRow = column_table(column<&LayoutNameAndPaths::name>("l.name"),
                                                     column<&LayoutNameAndPaths::bound_paths>("v.bound_paths"));

Result<std::optional<LayoutNameAndPaths>> layout_name_and_paths(Store& store, std::string_view tenant,
                                                                std::string_view layout_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(
      g->connection(),
      kLayoutNameAndPathsRow.select(
          "FROM layouts l LEFT JOIN layout_versions v ON v.tenant_id = l.tenant_id AND v.layout_id = l.id AND "
          "v.version = l.published_version WHERE l.tenant_id = ?1 AND l.id = ?2"),
      {tenant, layout_id}, kLayoutNameAndPathsRow);
}

Result<std::optional<std::string>> slot_bound_paths(Store& store, std::string_view tenant, std::string_view slot,
                                                    std::string_view company_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(),
                            "SELECT v.bound_paths FROM layout_slots s "
                            "JOIN layouts l ON l.tenant_id = s.tenant_id AND l.id = s.layout_id AND l.retired = 0 "
                            "JOIN layout_versions v ON v.tenant_id = l.tenant_id AND v.layout_id = l.id "
                            "AND v.version = l.published_version "
                            "WHERE s.tenant_id = ?1 AND s.slot = ?2 AND s.company_id IN (?3, '') "
                            "ORDER BY s.company_id = '' LIMIT 1",
                            {tenant, slot, company_id}, col_text);
}

constexpr auto kOfferedLayoutRow = column_table(
    column<&OfferedLayout::id>("l.id"), column<&OfferedLayout::name>("l.name"),
    column<&OfferedLayout::rule_json>("l.rule_json"), column<&OfferedLayout::bound_paths>("v.bound_paths"));

Result<std::vector<OfferedLayout>> offered_layouts(Store& store, std::string_view tenant, std::string_view company_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  // A firm list that does not read counts as all firms, as it does when one
  // layout is read, rather than failing the whole list.
  return query_rows(
      g->connection(),
      kOfferedLayoutRow.select(
          "FROM layouts l JOIN layout_versions v ON v.tenant_id = l.tenant_id AND v.layout_id = l.id AND v.version = "
          "l.published_version WHERE l.tenant_id = ?1 AND l.offered = 1 AND l.retired = 0 AND (l.company_ids = '[]' OR "
          "CASE WHEN json_valid(l.company_ids) AND json_type(l.company_ids) = 'array' THEN EXISTS (SELECT 1 FROM "
          "json_each(l.company_ids) f WHERE f.value = ?2) ELSE 1 END) ORDER BY l.id"),
      {tenant, company_id}, kOfferedLayoutRow);
}

constexpr auto kLayoutAssetRow = column_table(column<&LayoutAsset::mime>("mime"), column<&LayoutAsset::bytes>("bytes"));

Result<std::optional<LayoutAsset>> layout_asset(Store& store, std::string_view tenant, std::string_view sha256) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(),
                            kLayoutAssetRow.select("FROM layout_assets WHERE tenant_id = ?1 AND sha256 = ?2"),
                            {tenant, sha256}, kLayoutAssetRow);
}

Status store_layout_asset(Store& store, std::string_view tenant, std::string_view sha256, std::string_view mime,
                          const Bytes& bytes) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (file_hash(bytes) != sha256)
    return std::unexpected(Error::make<ErrorCode::LayoutAssetHash>(std::string(sha256)));
  auto r = execute(g->connection(),
                   "INSERT INTO layout_assets (tenant_id, sha256, mime, bytes) VALUES (?1, ?2, ?3, ?4) "
                   "ON CONFLICT (tenant_id, sha256) DO NOTHING",
                   {tenant, sha256, mime, bytes});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Status upsert_layout(Store& store, std::string_view tenant, const PulledLayout& pulled) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto device = store.is_device();
  if (!device) return std::unexpected(std::move(device.error()));
  const LayoutRow& l = pulled.row;
  const std::string draft = *device ? std::string() : l.draft_json;
  const std::string firms = json::to_text(l.company_ids);
  auto r =
      execute(g->connection(),
              "INSERT INTO layouts (tenant_id, id, name, origin, based_on, draft_json, published_version, retired, "
              "updated_at, change_seq, offered, rule_json, company_ids) "
              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13) "
              "ON CONFLICT (tenant_id, id) DO UPDATE SET name = excluded.name, origin = excluded.origin, "
              "based_on = excluded.based_on, draft_json = excluded.draft_json, "
              "published_version = excluded.published_version, retired = excluded.retired, "
              "updated_at = excluded.updated_at, change_seq = excluded.change_seq, offered = excluded.offered, "
              "rule_json = excluded.rule_json, company_ids = excluded.company_ids",
              {tenant, l.id, l.name, l.origin, l.based_on, draft, l.published_version, l.retired, l.updated_at,
               pulled.change_seq, l.offered, l.rule_json, firms});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Status insert_layout_version(Store& store, std::string_view tenant, const LayoutVersion& v) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto r = execute(g->connection(),
                   "INSERT INTO layout_versions (tenant_id, layout_id, version, json, published_at, published_by, "
                   "bound_paths) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
                   "ON CONFLICT (tenant_id, layout_id, version) DO NOTHING",
                   {tenant, v.layout_id, v.version, v.json, v.published_at, v.published_by, v.bound_paths});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Status set_slot(Store& store, std::string_view tenant, std::string_view slot, std::string_view company_id,
                std::string_view layout_id, std::int64_t change_seq) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto r = execute(g->connection(),
                   "INSERT INTO layout_slots (tenant_id, slot, company_id, layout_id, change_seq) "
                   "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (tenant_id, slot, company_id) DO UPDATE SET "
                   "layout_id = excluded.layout_id, change_seq = excluded.change_seq",
                   {tenant, slot, company_id, layout_id, change_seq});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Status clear_slot(Store& store, std::string_view tenant, std::string_view slot, std::string_view company_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto r =
      execute(g->connection(), "DELETE FROM layout_slots WHERE tenant_id = ?1 AND slot = ?2 AND company_id = ?3",
              {tenant, slot, company_id});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Result<bool> delete_layout(Store& store, std::string_view tenant, std::string_view layout_id, std::int64_t change_seq) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  return write_transaction(c, [&]() -> Result<bool> {
    auto gone = execute(c, "DELETE FROM layouts WHERE tenant_id = ?1 AND id = ?2 AND change_seq < ?3",
                        {tenant, layout_id, change_seq});
    if (!gone) return std::unexpected(std::move(gone.error()));
    if (*gone == 0) return false;
    auto versions =
        execute(c, "DELETE FROM layout_versions WHERE tenant_id = ?1 AND layout_id = ?2", {tenant, layout_id});
    if (!versions) return std::unexpected(std::move(versions.error()));
    return true;
  });
}

}  // namespace pelora::store::documents
