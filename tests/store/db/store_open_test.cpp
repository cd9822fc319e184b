#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "store/db/meta.hpp"
#include "store/schema/migrations.hpp"
#include "store/db/store.hpp"
#include "tests/store/store_access.hpp"
#include "support/log/log.hpp"
#include "tests/store/test_support.hpp"

namespace pelora::store {
namespace {

using testing::key_of;
using testing::TempDir;

std::int64_t count(Connection& c, const std::string& sql) {
  auto n = query_row(c, sql, {}, col_integer);
  EXPECT_TRUE(n) << n.error().message();
  return n.value_or(-1);
}

TEST(StoreOpen, CreatesAnEncryptedDatabaseAtTheNewestVersion) {
  TempDir dir;
  const auto key = key_of(1);
  auto store = Store::open(dir.file("a.db"), key, testing::still_clock());
  ASSERT_TRUE(store) << store.error().message();
  Connection& c = testing::StoreAccess::connection(*store);
  EXPECT_EQ(count(c, "SELECT count(*) FROM schema_migrations"), 206);
  EXPECT_EQ(count(c, "SELECT count(*) FROM schema_migrations WHERE version IN (96, 105, 108, 192)"), 0);
  EXPECT_EQ(count(c, "SELECT max(version) FROM schema_migrations"), 210);
  EXPECT_EQ(count(c, "SELECT count(*) FROM schema_migrations WHERE applied_at NOT LIKE '____-__-__T__:__:__%Z'"), 0);
  EXPECT_EQ(query_row(c, "PRAGMA journal_mode", {}, col_text), "wal");
  EXPECT_EQ(count(c, "PRAGMA foreign_keys"), 1);
  EXPECT_EQ(count(c, "PRAGMA synchronous"), 2);
  auto version = store->cipher_version();
  ASSERT_TRUE(version);
  EXPECT_TRUE(version->starts_with("4.")) << *version;
}

TEST(StoreOpen, ReopeningACurrentDatabaseRunsNothing) {
  TempDir dir;
  const auto key = key_of(1);
  std::string before;
  {
    auto store = Store::open(dir.file("a.db"), key, testing::still_clock());
    ASSERT_TRUE(store);
    before = query_row(testing::StoreAccess::connection(*store), "SELECT group_concat(version || applied_at) FROM schema_migrations", {},
                       col_text)
                 .value_or("");
  }
  auto again = Store::open(dir.file("a.db"), key, testing::still_clock());
  ASSERT_TRUE(again) << again.error().message();
  EXPECT_EQ(query_row(testing::StoreAccess::connection(*again), "SELECT group_concat(version || applied_at) FROM schema_migrations", {},
                      col_text),
            before);
}

TEST(StoreOpen, WrongKeyFailsAtTheJournalModeAndProbesAnswer) {
  TempDir dir;
  const auto right = key_of(1);
  const auto wrong = key_of(2);
  ASSERT_TRUE(Store::open(dir.file("a.db"), right, testing::still_clock()));
  auto refused = Store::open(dir.file("a.db"), wrong, testing::still_clock());
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code(), ErrorCode::Sqlite) << refused.error().message();
  EXPECT_TRUE(key_opens(dir.file("a.db"), right));
  EXPECT_FALSE(key_opens(dir.file("a.db"), wrong));
  EXPECT_EQ(table_exists_in(dir.file("a.db"), wrong), LocalWork::WrongKey);
  EXPECT_EQ(table_exists_in(dir.file("a.db"), right), LocalWork::None);
}

// A store with a table of a few dozen pages and an index on it; gives the
// root pages of both.
std::pair<std::int64_t, std::int64_t> fill_pages(const std::string& path, const testing::Key& key) {
  auto store = Store::open(path, key, testing::still_clock());
  EXPECT_TRUE(store) << store.error().message();
  if (!store) return {0, 0};
  Connection& c = testing::StoreAccess::connection(*store);
  EXPECT_TRUE(execute_script(c,
                             "CREATE TABLE filler (n INTEGER, t TEXT NOT NULL);"
                             "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 200)"
                             " INSERT INTO filler SELECT n, printf('%0800d', n) FROM k;"
                             "CREATE INDEX filler_by_n ON filler (n);"));
  EXPECT_TRUE(db_wal_checkpoint(c));
  return {count(c, "SELECT rootpage FROM sqlite_schema WHERE name = 'filler'"),
          count(c, "SELECT rootpage FROM sqlite_schema WHERE name = 'filler_by_n'")};
}

TEST(StoreOpen, AFileWithDamagedTreesDoesNotOpen) {
  TempDir dir;
  const auto key = key_of(2);
  const std::string path = dir.file("a.db");
  const auto [table_root, index_root] = fill_pages(path, key);
  {
    // The index is made to name the table's pages as its own: every page
    // decrypts, but the trees share pages and the index's own are lost.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    Connection raw(db);
    std::string hex;
    for (auto b : key) hex += fmt::format("{:02x}", b);
    ASSERT_TRUE(execute_script(raw, "PRAGMA key = \"x'" + hex + "'\""));
    ASSERT_TRUE(execute_script(raw, fmt::format("PRAGMA writable_schema = ON;"
                                                "UPDATE sqlite_schema SET rootpage = {} WHERE name = 'filler_by_n';"
                                                "PRAGMA writable_schema = OFF;",
                                                table_root)));
    ASSERT_TRUE(db_wal_checkpoint(raw));
  }
  EXPECT_NE(table_root, index_root);
  auto damaged = Store::open(path, key, testing::still_clock());
  ASSERT_FALSE(damaged);
  EXPECT_EQ(damaged.error().code(), ErrorCode::IntegrityCheck) << damaged.error().message();
  EXPECT_TRUE(damaged.error().message().starts_with("integrity check failed: ")) << damaged.error().message();
}

TEST(StoreOpen, AFileWithAnAlteredPageDoesNotOpen) {
  TempDir dir;
  const auto key = key_of(2);
  const std::string path = dir.file("a.db");
  const auto [table_root, index_root] = fill_pages(path, key);
  ASSERT_GT(table_root, 1);
  {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((table_root - 1) * 4096 + 2000);
    f.write("tampered", 8);
  }
  EXPECT_FALSE(Store::open(path, key, testing::still_clock()));
}

TEST(StoreOpen, KeyOpensAFileWithoutTables) {
  TempDir dir;
  const auto key = key_of(3);
  {
    auto conn = open_keyed_file(dir.file("none.db"), key);
    EXPECT_FALSE(conn);  // read-only probes never create a file
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file("empty.db").c_str(), &db), SQLITE_OK);
  Connection c(db);
  ASSERT_TRUE(execute_script(c, "PRAGMA key = \"x'" + std::string(64, 'a') + "'\"; CREATE TABLE t(x); DROP TABLE t;"));
  testing::Key aa;
  aa.fill(0xaa);
  EXPECT_TRUE(key_opens(dir.file("empty.db"), aa));
}

// Which rows make a database count as holding work the server has not seen.
struct WorkCase {
  const char* label;
  const char* sql;
  LocalWork expected;
};
void PrintTo(const WorkCase& c, std::ostream* os) { *os << c.label; }
class LocalWorkProbe : public ::testing::TestWithParam<WorkCase> {};

TEST_P(LocalWorkProbe, Answers) {
  TempDir dir;
  const auto key = key_of(4);
  {
    auto store = Store::open(dir.file("a.db"), key, testing::still_clock());
    ASSERT_TRUE(store);
    ASSERT_TRUE(execute_script(testing::StoreAccess::connection(*store), GetParam().sql)) << GetParam().sql;
  }
  EXPECT_EQ(table_exists_in(dir.file("a.db"), key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LocalWorkProbe,
    ::testing::Values(
        WorkCase{"nothing", "SELECT 1", LocalWork::None},
        WorkCase{"acked_only",
                 "INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, "
                 "actor_id, actor_name, device_time, acked_at) VALUES ('t', 'o1', 1, 'c', '{}', '{}', 'p', 'P', "
                 "'2026-01-01T00:00:00Z', '2026-01-01T00:00:01Z')",
                 LocalWork::None},
        WorkCase{"unacked",
                 "INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, "
                 "actor_id, actor_name, device_time) VALUES ('t', 'o1', 1, 'c', '{}', '{}', 'p', 'P', "
                 "'2026-01-01T00:00:00Z')",
                 LocalWork::Present},
        WorkCase{"access_note",
                 "INSERT INTO access_notes (id, tenant_id, at, way, target_id, target_label, summary) "
                 "VALUES ('n1', 't', 'now', 'open', 'd1', 'Brief', 'geöffnet')", LocalWork::Present},
        WorkCase{"missing_tables", "DROP TABLE outbox; DROP TABLE sealed_items", LocalWork::None}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Migrations, RefusesANewerSchemaAndChangesNothing) {
  TempDir dir;
  const auto key = key_of(1);
  {
    auto store = Store::open(dir.file("a.db"), key, testing::still_clock());
    ASSERT_TRUE(store);
    ASSERT_TRUE(execute(testing::StoreAccess::connection(*store), "INSERT INTO schema_migrations VALUES (211, 'x')"));
  }
  auto refused = Store::open(dir.file("a.db"), key, testing::still_clock());
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message(), "database schema version 211 is newer than the supported 210");
}

TEST(Migrations, FillsAMissingVersionOnly) {
  TempDir dir;
  const auto key = key_of(1);
  {
    auto store = Store::open(dir.file("a.db"), key, testing::still_clock());
    ASSERT_TRUE(store);
    ASSERT_TRUE(execute_script(testing::StoreAccess::connection(*store),
                               "DELETE FROM schema_migrations WHERE version = 150;"
                               "UPDATE schema_migrations SET applied_at = 'old';"));
  }
  auto store = Store::open(dir.file("a.db"), key, testing::still_clock());
  ASSERT_TRUE(store) << store.error().message();
  EXPECT_EQ(count(testing::StoreAccess::connection(*store), "SELECT count(*) FROM schema_migrations WHERE applied_at != 'old'"), 1);
  EXPECT_EQ(count(testing::StoreAccess::connection(*store), "SELECT count(*) FROM schema_migrations WHERE version = 150"), 1);
}

TEST(Migrations, RebuildsKeepRowsIndexesAndTriggers) {
  TempDir dir;
  const auto key = key_of(1);
  {
    auto store = Store::open(dir.file("a.db"), key, testing::still_clock());
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->enrol("t1", "server", false));
    auto seeded = execute_script(
        testing::StoreAccess::connection(*store),
        "INSERT INTO sync_tombstones (tenant_id, kind, id, change_seq) VALUES ('t1', 'case', 'c1', 7);"
        "INSERT INTO invoices (tenant_id, id, kind, status, service_date, created_at, created_by, number) "
        "VALUES ('t1', 'i1', 'invoice', 'draft', '2026-01-01', 'x', 'p', 'RE-2026-0001');"
        "INSERT INTO invoice_lines (tenant_id, invoice_id, position, kind, name, quantity_hundredths, "
        "unit_price_cents, vat_rate_bp, line_total_cents) VALUES ('t1', 'i1', 1, 'goods', 'Sarg', 100, 5, 1900, 5);"
        "UPDATE invoices SET status = 'issued' WHERE id = 'i1';"
        "DELETE FROM schema_migrations WHERE version IN (67, 171, 205);");
    ASSERT_TRUE(seeded) << seeded.error().message();
  }
  auto store = Store::open(dir.file("a.db"), key, testing::still_clock());
  ASSERT_TRUE(store) << store.error().message();
  Connection& c = testing::StoreAccess::connection(*store);
  EXPECT_EQ(count(c, "SELECT change_seq FROM sync_tombstones WHERE id = 'c1'"), 7);
  EXPECT_EQ(count(c, "SELECT count(*) FROM invoice_lines WHERE invoice_id = 'i1'"), 1);
  EXPECT_EQ(count(c, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"), 18);
  EXPECT_EQ(count(c, "SELECT count(*) FROM sqlite_master WHERE name LIKE '%\\_new' ESCAPE '\\'"), 0);
  auto frozen = execute(c, "UPDATE invoices SET number = 'RE-2026-0002' WHERE id = 'i1'");
  ASSERT_FALSE(frozen);
  EXPECT_NE(frozen.error().message().find("invoice is frozen"), std::string::npos);
  auto line = execute(c, "DELETE FROM invoice_lines WHERE invoice_id = 'i1'");
  ASSERT_FALSE(line);
  EXPECT_NE(line.error().message().find("invoice is frozen"), std::string::npos);
}

TEST(Migrations, AFailedEntryRollsBackAloneAndIsRetried) {
  TempDir dir;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file("plain.db").c_str(), &db), SQLITE_OK);
  Connection c(db);
  std::string third = "CREATE TABLE c(x); INSERT INTO nowhere VALUES (1);";
  std::vector<Migration> list = {{1, "CREATE TABLE a(x);"}, {2, "CREATE TABLE b(x);"}, {3, third}};
  auto failed = run_migrations(c, time::system_clock(), list, 3, {});
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().code(), ErrorCode::Migration);
  EXPECT_TRUE(failed.error().message().starts_with("migration 3 failed: no such table: nowhere"))
      << failed.error().message();
  EXPECT_FALSE(c.in_transaction());
  EXPECT_EQ(count(c, "SELECT count(*) FROM schema_migrations"), 2);
  EXPECT_EQ(count(c, "SELECT count(*) FROM sqlite_master WHERE name = 'c'"), 0);
  list[2].sql = "CREATE TABLE c(x);";
  ASSERT_TRUE(run_migrations(c, time::system_clock(), list, 3, {}));
  EXPECT_EQ(count(c, "SELECT count(*) FROM schema_migrations"), 3);
}

TEST(Migrations, ACodeStepFailureFailsTheRun) {
  TempDir dir;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file("plain.db").c_str(), &db), SQLITE_OK);
  Connection c(db);
  std::vector<Migration> list = {{1, "CREATE TABLE a(x);"}};
  auto r = run_migrations(c, time::system_clock(), list, 1, [](Connection&, std::uint32_t) -> Status {
    return std::unexpected(Error::encoding("step failed"));
  });
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message(), "encoding: step failed");
  EXPECT_EQ(count(c, "SELECT count(*) FROM sqlite_master WHERE name = 'a'"), 0);
}

TEST(StoreClock, EveryStampComesFromTheStoresClock) {
  TempDir dir;
  time::ManualClock clock(time::Instant::from_unix(1'772'355'907));  // 2026-03-01T09:05:07Z
  auto store = Store::open(dir.file("a.db"), key_of(1), clock);
  ASSERT_TRUE(store) << store.error().message();
  Connection& c = testing::StoreAccess::connection(*store);
  EXPECT_EQ(count(c, "SELECT count(*) FROM schema_migrations WHERE applied_at <> '2026-03-01T09:05:07Z'"), 0);
  clock.advance(std::chrono::milliseconds(250));
  EXPECT_EQ(store->now_text(), "2026-03-01T09:05:07.25Z");
  clock.set_now(time::Instant::from_unix(253'402'300'800));  // year 10000
  auto far = store->now_text();
  ASSERT_FALSE(far);
  EXPECT_EQ(far.error().code(), ErrorCode::Encoding);
}

TEST(Checkpoint, BusyReaderOnlyWarnsAndRestoresTheTimeout) {
  TempDir dir;
  const auto key = key_of(1);
  auto store = Store::open(dir.file("a.db"), key, testing::still_clock());
  ASSERT_TRUE(store);
  Connection& c = testing::StoreAccess::connection(*store);
  ASSERT_TRUE(execute_script(c, "CREATE TABLE t(x); INSERT INTO t VALUES (1);"));
  auto reader = open_keyed_file(dir.file("a.db"), key);
  ASSERT_TRUE(reader);
  auto s = prepare_statement(**reader, "SELECT x FROM t");
  ASSERT_TRUE(s);
  ASSERT_TRUE(detail::step(*s).value_or(false));  // holds a read snapshot
  ASSERT_TRUE(execute_script(c, "INSERT INTO t VALUES (2);"));

  auto sink = std::make_shared<log::CaptureSink>();
  {
    log::ScopedSink scoped(sink);
    store->checkpoint_wal();
  }
  const auto events = sink->events("store::attachments");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].level, log::Level::warn);
  EXPECT_EQ(events[0].message, "write-ahead log busy: removed bytes stay in it for now");
  EXPECT_EQ(count(c, "PRAGMA busy_timeout"), 5000);
}

}  // namespace
}  // namespace pelora::store
