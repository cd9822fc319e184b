// The bundled SQLCipher is what the store relies on: version 4.5, 4096-byte
// pages, raw keys, UPSERT and the JSON functions.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kKey = "PRAGMA key = \"x'000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f'\"";
constexpr const char* kWrongKey = "PRAGMA key = \"x'ff0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f'\"";

class Db {
 public:
  explicit Db(const std::string& path) {
    rc_ = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  }
  ~Db() { sqlite3_close(db_); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  int exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
  std::string text(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    std::string out = "<error>";
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      int rc = sqlite3_step(st);
      if (rc == SQLITE_ROW) {
        auto* t = sqlite3_column_text(st, 0);
        out = t ? reinterpret_cast<const char*>(t) : "<null>";
      } else if (rc == SQLITE_DONE) {
        out = "<none>";
      }
    }
    sqlite3_finalize(st);
    return out;
  }
  int rc() const { return rc_; }

 private:
  sqlite3* db_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

class SqlcipherSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("pelora-smoke-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path() const { return (dir_ / "t.db").string(); }
  std::filesystem::path dir_;
};

TEST_F(SqlcipherSmoke, VersionAndPageSize) {
  Db db(path());
  ASSERT_EQ(db.rc(), SQLITE_OK);
  ASSERT_EQ(db.exec(kKey), SQLITE_OK);
  EXPECT_EQ(db.text("PRAGMA cipher_version").rfind("4.5.", 0), 0u) << db.text("PRAGMA cipher_version");
  EXPECT_EQ(db.text("PRAGMA cipher_page_size"), "4096");
  EXPECT_EQ(db.text("PRAGMA page_size"), "4096");
}

TEST_F(SqlcipherSmoke, RawKeyRoundTripAndWrongKeyRefused) {
  {
    Db db(path());
    ASSERT_EQ(db.exec(kKey), SQLITE_OK);
    ASSERT_EQ(db.exec("CREATE TABLE t(x TEXT); INSERT INTO t VALUES ('secret-row')"), SQLITE_OK);
  }
  // The file is encrypted: the row text is nowhere in it, nor the SQLite header.
  std::ifstream in(path(), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes.find("secret-row"), std::string::npos);
  EXPECT_NE(bytes.rfind("SQLite format 3", 0), 0u);
  {
    Db db(path());
    ASSERT_EQ(db.exec(kWrongKey), SQLITE_OK);  // the key is only checked at first use
    EXPECT_EQ(db.exec("SELECT count(*) FROM sqlite_master"), SQLITE_NOTADB);
  }
  {
    Db db(path());
    ASSERT_EQ(db.exec(kKey), SQLITE_OK);
    EXPECT_EQ(db.text("SELECT x FROM t"), "secret-row");
  }
}

TEST_F(SqlcipherSmoke, UpsertAndJsonFunctions) {
  Db db(path());
  ASSERT_EQ(db.exec(kKey), SQLITE_OK);
  ASSERT_EQ(db.exec("CREATE TABLE kv(k TEXT PRIMARY KEY, v TEXT)"), SQLITE_OK);
  ASSERT_EQ(db.exec("INSERT INTO kv VALUES ('a', '1') ON CONFLICT(k) DO UPDATE SET v = excluded.v"), SQLITE_OK);
  ASSERT_EQ(db.exec("INSERT INTO kv VALUES ('a', '2') ON CONFLICT(k) DO UPDATE SET v = excluded.v"), SQLITE_OK);
  EXPECT_EQ(db.text("SELECT v FROM kv WHERE k = 'a'"), "2");
  EXPECT_EQ(db.text("SELECT json_extract('{\"a\":{\"b\":[1,2,3]}}', '$.a.b[2]')"), "3");
  EXPECT_EQ(db.text("SELECT json_object('x', 1, 'y', json_array(json('true'), null))"), "{\"x\":1,\"y\":[true,null]}");
  EXPECT_EQ(db.text("SELECT count(*) FROM json_each('[10,20,30]')"), "3");
}

}  // namespace
