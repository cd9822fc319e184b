#include "store/cards/card_printing.hpp"

#include "store/cards/cards.hpp"
#include "store/db/column_table.hpp"
#include "store/documents/document_versions.hpp"
#include "store/rows/file_checks.hpp"

namespace pelora::store::cards {

double anzeige_width_mm(std::uint32_t columns, double column_mm, double gap_mm) {
  if (columns == 0) return 0;
  return columns * column_mm + (columns - 1) * gap_mm;
}

PageCorrection page_correction(double offset_x_mm, double offset_y_mm, std::string_view flip, bool inside_page) {
  return PageCorrection{offset_x_mm, offset_y_mm, inside_page && flip == "kurze_kante"};
}

Result<bool> take_send_lock(Store& store, std::string_view tenant, std::string_view card_id, std::string_view token,
                            std::int64_t now_unix, std::int64_t stale_after_seconds) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  // One statement, so that two processes sharing the database cannot both
  // win: the insert or the takeover of a stale row changes a row, a live
  // lock of another send changes none.
  auto changed = execute(g->connection(),
                         "INSERT INTO card_sends (tenant_id, card_id, token, since) VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT (tenant_id, card_id) DO UPDATE SET token = excluded.token, "
                         "since = excluded.since WHERE card_sends.since < excluded.since - ?5",
                         {tenant, card_id, token, now_unix, stale_after_seconds});
  if (!changed) return std::unexpected(std::move(changed.error()));
  return *changed > 0;
}

Status free_send_lock(Store& store, std::string_view tenant, std::string_view card_id, std::string_view token) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto r = execute(g->connection(), "DELETE FROM card_sends WHERE tenant_id = ?1 AND card_id = ?2 AND token = ?3",
                   {tenant, card_id, token});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Status set_default_print_shop(Store& store, std::string_view tenant, std::string_view shop_id) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  return write_transaction(c, [&]() -> Status {
    auto cleared = execute(c,
                           "UPDATE card_print_shops SET is_default = 0 WHERE tenant_id = ?1 AND is_default != 0 "
                           "AND id != ?2",
                           {tenant, shop_id});
    if (!cleared) return std::unexpected(std::move(cleared.error()));
    auto set = execute(c,
                       "UPDATE card_print_shops SET is_default = 1 WHERE tenant_id = ?1 AND id = ?2 "
                       "AND retired_at IS NULL",
                       {tenant, shop_id});
    if (!set) return std::unexpected(std::move(set.error()));
    if (*set == 0) return std::unexpected(Error::make<ErrorCode::UnknownCardEntry>(std::string(shop_id)));
    return {};
  });
}

Result<std::optional<std::string>> default_print_shop(Store& store, std::string_view tenant) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(),
                            "SELECT id FROM card_print_shops WHERE tenant_id = ?1 AND is_default != 0 "
                            "ORDER BY rowid LIMIT 1",
                            {tenant}, col_text);
}

Result<std::vector<PrintOrder>> case_print_orders(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(
      g->connection(),
      kPrintOrderRow.select("FROM card_print_orders WHERE tenant_id = ?1 AND case_id = ?2 ORDER BY ordered_at, id"),
      {tenant, case_id}, kPrintOrderRow);
}

Result<MusicTrack> add_music_track(Store& store, std::string_view tenant, MusicTrack t, const Bytes& bytes) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  t.sha256 = documents::file_hash(bytes);
  t.size = static_cast<std::int64_t>(bytes.size());
  Connection& c = g->connection();
  auto written = write_transaction(c, [&]() -> Status {
    auto file = execute(c,
                        "INSERT INTO music_files (tenant_id, sha256, bytes) VALUES (?1, ?2, ?3) "
                        "ON CONFLICT (tenant_id, sha256) DO NOTHING",
                        {tenant, t.sha256, bytes});
    if (!file) return std::unexpected(std::move(file.error()));
    auto row =
        execute(c,
                "INSERT INTO music_tracks (tenant_id, id, case_id, title, \"by\", name, mime, size, sha256, "
                "duration_ms, created_at, created_by) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
                {tenant, t.id, t.case_id, t.title, t.by, t.name, t.mime, t.size, t.sha256, t.duration_ms, t.created_at,
                 t.created_by});
    if (!row) return std::unexpected(std::move(row.error()));
    return {};
  });
  if (!written) return std::unexpected(std::move(written.error()));
  return t;
}

constexpr auto kMusicTrackRow = column_table(
    column<&MusicTrack::id>("id"), column<&MusicTrack::case_id>("case_id"), column<&MusicTrack::title>("title"),
    column<&MusicTrack::by>("\"by\""), column<&MusicTrack::name>("name"), column<&MusicTrack::mime>("mime"),
    column<&MusicTrack::size>("size"), column<&MusicTrack::sha256>("sha256"),
    column<&MusicTrack::duration_ms>("duration_ms"), column<&MusicTrack::created_at>("created_at"),
    column<&MusicTrack::created_by>("created_by"));

Result<std::vector<MusicTrack>> music_for_case(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(
      g->connection(),
      kMusicTrackRow.select(
          "FROM music_tracks WHERE tenant_id = ?1 AND (case_id IS NULL OR case_id = ?2) ORDER BY title, id"),
      {tenant, case_id}, kMusicTrackRow);
}

Result<std::optional<Bytes>> music_bytes(Store& store, std::string_view tenant, std::string_view sha256) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return stored_blob(g->connection(), FileTable::Music, tenant, sha256);
}

Result<bool> remove_music_track(Store& store, std::string_view tenant, std::string_view track_id) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto s = store.enable_secure_delete(); !s) return std::unexpected(std::move(s.error()));
  Connection& c = g->connection();
  bool file_gone = false;
  auto removed = write_transaction(c, [&]() -> Result<bool> {
    auto sha = query_optional_row(c, "SELECT sha256 FROM music_tracks WHERE tenant_id = ?1 AND id = ?2",
                                  {tenant, track_id}, col_text);
    if (!sha) return std::unexpected(std::move(sha.error()));
    if (!*sha) return false;
    auto row = execute(c, "DELETE FROM music_tracks WHERE tenant_id = ?1 AND id = ?2", {tenant, track_id});
    if (!row) return std::unexpected(std::move(row.error()));
    auto file = execute(c,
                        "DELETE FROM music_files WHERE tenant_id = ?1 AND sha256 = ?2 AND NOT EXISTS "
                        "(SELECT 1 FROM music_tracks t WHERE t.tenant_id = ?1 AND t.sha256 = ?2)",
                        {tenant, **sha});
    if (!file) return std::unexpected(std::move(file.error()));
    file_gone = *file > 0;
    return true;
  });
  if (removed && file_gone) store.checkpoint_wal();
  return removed;
}

}  // namespace pelora::store::cards
