#include "store/settings/vehicle_papers.hpp"

#include "store/db/column_table.hpp"
#include "store/rows/file_checks.hpp"
#include "support/crypto/hash.hpp"
#include "support/text/hex.hpp"

namespace pelora::store {
namespace {

Result<bool> named_by_live_paper(Connection& c, std::string_view tenant, std::string_view sha256) {
  return query_row(c,
                   "SELECT EXISTS(SELECT 1 FROM vehicle_papers WHERE tenant_id = ?1 AND removed_at IS NULL"
                   " AND (sha256 = ?2 OR thumb_sha256 = ?2))",
                   {tenant, sha256}, col_flag);
}

}  // namespace

constexpr auto kVehiclePaperRow = column_table(
    column<&VehiclePaper::id>("id"), column<&VehiclePaper::vehicle_id>("vehicle_id"),
    column<&VehiclePaper::label>("label"), column<&VehiclePaper::name>("name"), column<&VehiclePaper::mime>("mime"),
    column<&VehiclePaper::sha256>("sha256"), column<&VehiclePaper::thumb_sha256>("thumb_sha256"),
    column<&VehiclePaper::size>("size"), column<&VehiclePaper::created_at>("created_at"),
    column<&VehiclePaper::created_by>("created_by"), column<&VehiclePaper::created_by_name>("created_by_name"));

Result<std::vector<VehiclePaper>> vehicle_papers(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(
      g->connection(),
      kVehiclePaperRow.select(
          "FROM vehicle_papers WHERE tenant_id = ?1 AND removed_at IS NULL ORDER BY vehicle_id, created_at, rowid"),
      {tenant}, kVehiclePaperRow);
}

Result<std::optional<Bytes>> vehicle_paper_bytes(Store& store, std::string_view tenant, std::string_view sha256) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto named = named_by_live_paper(g->connection(), tenant, sha256);
  if (!named) return std::unexpected(std::move(named.error()));
  if (!*named) return std::optional<Bytes>{};
  return stored_blob(g->connection(), FileTable::VehiclePapers, tenant, sha256);
}

Result<bool> has_vehicle_paper_file(Store& store, std::string_view tenant, std::string_view sha256) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_row(g->connection(),
                   "SELECT EXISTS(SELECT 1 FROM vehicle_paper_files WHERE tenant_id = ?1 AND sha256 = ?2)",
                   {tenant, sha256}, col_flag);
}

Status put_vehicle_paper_file(Store& store, std::string_view tenant, std::string_view sha256, const Bytes& bytes) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (text::to_hex(crypto::sha256(ByteView(bytes))) != sha256)
    return std::unexpected(Error::make<ErrorCode::FileHash>(std::string(sha256)));
  auto named = named_by_live_paper(g->connection(), tenant, sha256);
  if (!named) return std::unexpected(std::move(named.error()));
  if (!*named) return {};
  auto r = execute(g->connection(),
                   "INSERT INTO vehicle_paper_files (tenant_id, sha256, bytes) VALUES (?1, ?2, ?3)"
                   " ON CONFLICT (tenant_id, sha256) DO NOTHING",
                   {tenant, sha256, bytes});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Result<std::vector<std::string>> missing_vehicle_paper_files(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT hash FROM ("
                    " SELECT p.thumb_sha256 AS hash, 0 AS pass FROM vehicle_papers p"
                    "  JOIN vehicles v ON v.tenant_id = p.tenant_id AND v.id = p.vehicle_id AND v.active = 1"
                    "  WHERE p.tenant_id = ?1 AND p.removed_at IS NULL AND p.thumb_sha256 IS NOT NULL"
                    " UNION ALL"
                    " SELECT p.sha256, 1 FROM vehicle_papers p"
                    "  JOIN vehicles v ON v.tenant_id = p.tenant_id AND v.id = p.vehicle_id AND v.active = 1"
                    "  WHERE p.tenant_id = ?1 AND p.removed_at IS NULL)"
                    " WHERE NOT EXISTS (SELECT 1 FROM vehicle_paper_files f WHERE f.tenant_id = ?1 AND f.sha256 = hash)"
                    " GROUP BY hash ORDER BY MIN(pass), hash",
                    {tenant}, col_text);
}

}  // namespace pelora::store
