#include "programs/pelora/selftest_store.hpp"

#include <openssl/rand.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace pelora::cli {
namespace {

std::string key_pragma(const std::array<unsigned char, 32>& key) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string s = "PRAGMA key = \"x'";
  for (unsigned char b : key) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  s += "'\"";
  return s;
}

std::string query_text(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  std::string out;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    if (auto* t = sqlite3_column_text(st, 0)) out = reinterpret_cast<const char*>(t);
  }
  sqlite3_finalize(st);
  return out;
}

}  // namespace

int selftest_store(const char* dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const auto path = (std::filesystem::path(dir) / "selftest.db").string();
  std::filesystem::remove(path, ec);

  std::array<unsigned char, 32> key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
    std::fprintf(stderr, "selftest-store: no random bytes\n");
    return 1;
  }
  const std::string pragma = key_pragma(key);
  for (int round = 0; round < 2; ++round) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "selftest-store: cannot open %s\n", path.c_str());
      sqlite3_close(db);
      return 1;
    }
    sqlite3_exec(db, pragma.c_str(), nullptr, nullptr, nullptr);
    const char* sql = round == 0 ? "CREATE TABLE t(x); INSERT INTO t VALUES ('ok');" : "SELECT x FROM t";
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      std::fprintf(stderr, "selftest-store: %s\n", err ? err : "failed");
      sqlite3_free(err);
      sqlite3_close(db);
      return 1;
    }
    if (round == 1) {
      std::printf("database: %s\ncipher_version: %s\n", path.c_str(),
                  query_text(db, "PRAGMA cipher_version").c_str());
    }
    sqlite3_close(db);
  }
  OPENSSL_cleanse(key.data(), key.size());
  return 0;
}

}  // namespace pelora::cli
