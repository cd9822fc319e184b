// A funeral home's records must survive a crash in the middle of a write, a
// wrong key must leave the file as it was, damage must be found at opening,
// and no input may ever become SQL text.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "store/db/meta.hpp"
#include "store/db/store.hpp"
#include "tests/store/store_access.hpp"
#include "tests/store/test_support.hpp"

namespace pelora::store {
namespace {

using testing::key_of;
using testing::TempDir;

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::int64_t count_rows(Store& s, const std::string& where) {
  return query_row(testing::StoreAccess::connection(s), "SELECT count(*) FROM meta WHERE " + where, {}, col_integer).value_or(-1);
}

TEST(Reliability, KilledWriterLosesNothingCommittedAndKeepsNothingElse) {
  TempDir dir;
  const auto path = dir.file("crash.db");
  const auto key = key_of(5);
  {
    auto s = Store::open(path, key, testing::still_clock());
    ASSERT_TRUE(s);
    ASSERT_TRUE(meta::set(testing::StoreAccess::connection(*s), "before", "committed"));
  }
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto s = Store::open(path, key, testing::still_clock());
    if (!s || !meta::set(testing::StoreAccess::connection(*s), "child", "committed")) _exit(2);
    Connection& c = testing::StoreAccess::connection(*s);
    // An open transaction large enough that its pages spill into the log.
    if (!execute_script(c, "BEGIN IMMEDIATE")) _exit(3);
    if (!execute(c, "INSERT INTO meta (key, value) VALUES ('uncommitted', ?1)", {std::string(8 << 20, 'x')})) _exit(4);
    if (!execute(c, "UPDATE meta SET value = 'changed' WHERE key = 'before'")) _exit(5);
    const char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(6);
    for (;;) pause();  // killed here, in the middle of the transaction
  }
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the writer ended before its transaction was open";
  close(ready[0]);
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto s = Store::open(path, key, testing::still_clock());  // runs the quick check
  ASSERT_TRUE(s) << s.error().message();
  EXPECT_EQ(count_rows(*s, "key = 'before' AND value = 'committed'"), 1);
  EXPECT_EQ(count_rows(*s, "key = 'child' AND value = 'committed'"), 1);
  EXPECT_EQ(count_rows(*s, "key = 'uncommitted'"), 0);
  EXPECT_EQ(query_row(testing::StoreAccess::connection(*s), "PRAGMA integrity_check", {}, col_text), "ok");
}

TEST(Reliability, WrongKeyLeavesTheFileUntouched) {
  TempDir dir;
  const auto path = dir.file("keyed.db");
  {
    auto s = Store::open(path, key_of(1), testing::still_clock());
    ASSERT_TRUE(s);
    ASSERT_TRUE(meta::set(testing::StoreAccess::connection(*s), "tenant_id", "t1"));
  }
  const std::string before = file_bytes(path);
  ASSERT_FALSE(before.empty());
  auto refused = Store::open(path, key_of(2), testing::still_clock());
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code(), ErrorCode::Sqlite);
  EXPECT_EQ(file_bytes(path), before);
  auto again = Store::open(path, key_of(1), testing::still_clock());
  ASSERT_TRUE(again) << again.error().message();
  EXPECT_EQ(meta::get(testing::StoreAccess::connection(*again), "tenant_id").value(), std::optional<std::string>("t1"));
}

TEST(Reliability, DamagedFileFailsTheIntegrityCheck) {
  TempDir dir;
  const auto path = dir.file("damaged.db");
  {
    auto s = Store::open(path, key_of(1), testing::still_clock());
    ASSERT_TRUE(s);
    Connection& c = testing::StoreAccess::connection(*s);
    ASSERT_TRUE(execute_script(c, "CREATE TABLE filler(x); "
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                  "INSERT INTO filler SELECT randomblob(200) FROM n;"));
    ASSERT_TRUE(db_wal_checkpoint(c));
  }
  std::string bytes = file_bytes(path);
  const std::size_t page = 4096;
  ASSERT_GT(bytes.size(), 200 * page);
  // Damage one page near the end of the file, inside the filler table.
  for (std::size_t i = 0; i < 64; ++i) bytes[bytes.size() - 20 * page + 100 + i] ^= 0x5a;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  auto refused = Store::open(path, key_of(1), testing::still_clock());
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code(), ErrorCode::IntegrityCheck) << refused.error().message();
}

TEST(Reliability, InputsAreBoundNeverSqlText) {
  TempDir dir;
  auto s = Store::open(dir.file("bound.db"), key_of(1), testing::still_clock());
  ASSERT_TRUE(s);
  Connection& c = testing::StoreAccess::connection(*s);
  const auto objects = [&] {
    return query_row(c, "SELECT count(*) FROM sqlite_master", {}, col_integer).value_or(-1);
  };
  const auto before = objects();
  const std::vector<std::string> hostile = {
      "t1'); DROP TABLE meta; --", "x\" OR 1=1 --", "'; ATTACH DATABASE 'evil' AS e; --", "?1", std::string("\0nul", 4),
      "Zeichen „ä“ ✓"};
  ASSERT_TRUE(s->enrol(hostile[0], hostile[1], true));
  EXPECT_TRUE(s->ensure_tenant(hostile[0]));
  EXPECT_FALSE(s->ensure_tenant("t1"));
  for (const auto& v : hostile) {
    ASSERT_TRUE(meta::set(c, v, v)) << v;
    EXPECT_EQ(meta::get(c, v).value(), std::optional<std::string>(v));
  }
  EXPECT_EQ(objects(), before);
  EXPECT_EQ(query_row(c, "PRAGMA database_list", {}, [](const Row& r) { return r.text(1); }), "main");
}

}  // namespace
}  // namespace pelora::store
