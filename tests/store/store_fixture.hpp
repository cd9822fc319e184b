#pragma once

// A freshly migrated, encrypted store in a folder of its own, for the tests
// that need real tables: one per test (`TempStore`) or one shared by a whole
// suite (`SuiteStore`); and a bare in-memory connection for the tests of
// statements and row readers that make their own tables.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "store/db/store.hpp"
#include "tests/store/store_access.hpp"
#include "tests/store/test_support.hpp"

namespace pelora::store::testing {

inline std::unique_ptr<Connection> memory_connection() {
  sqlite3* db = nullptr;
  sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  return std::make_unique<Connection>(db);
}

// Migrating a fresh store is most of a store test's time under the
// sanitizers, and every test runs in a process of its own. So ctest names a
// folder (`PELORA_TEST_STORE_TEMPLATES`, whose name carries a digest of the
// schema's and the handle's sources) where the first test that needs it
// leaves a migrated store per key, and later tests start from a copy. Only a
// store made at the clock's starting time is taken from there, so every row
// the migrations stamp reads as it would after migrating afresh. Run outside
// ctest, a test migrates its own store.
inline ::testing::AssertionResult copy_migrated_store(const std::string& path, std::uint8_t key_seed,
                                                      const time::ManualClock& clock) {
  namespace fs = std::filesystem;
  const char* folder = std::getenv("PELORA_TEST_STORE_TEMPLATES");
  if (!folder || *folder == 0 || fs::exists(path) || clock.now() != time::ManualClock{}.now())
    return ::testing::AssertionSuccess();
  const fs::path dir(folder);
  const fs::path made = dir / ("store-" + std::to_string(key_seed) + ".db");
  std::error_code ec;
  if (!fs::exists(made)) {
    fs::create_directories(dir, ec);
    const fs::path part = dir / ("making-" + std::to_string(::getpid()) + "-" + std::to_string(key_seed) + ".db");
    {
      time::ManualClock start;
      auto s = Store::open(part.string(), key_of(key_seed), start);
      if (!s) return ::testing::AssertionFailure() << "the store does not open: " << s.error().message();
    }
    // Closed for the last time, the store has folded its log into the file;
    // were a log left over, the copy alone would miss it, so it is not kept.
    if (fs::exists(part.string() + "-wal") || fs::exists(part.string() + "-shm")) {
      for (const char* end : {"", "-wal", "-shm"}) fs::remove(part.string() + end, ec);
      return ::testing::AssertionSuccess();
    }
    // Renaming is atomic: a test made at the same time by another process
    // puts an equal file in the same place.
    fs::rename(part, made, ec);
    if (ec) fs::remove(part, ec);
  }
  fs::copy_file(made, path, ec);
  if (ec) fs::remove(path, ec);
  return ::testing::AssertionSuccess();
}

class TempStore {
 public:
  // Opens the store (creating and migrating it on first use) under the key
  // of `key_seed`; with `device` set, also enrols it for tenant "t1" as
  // device "d1" (true) or as a server copy (false).
  ::testing::AssertionResult open(std::uint8_t key_seed = 1, std::optional<bool> device = std::nullopt) {
    const std::string path = dir_.file("store.db");
    if (auto copied = copy_migrated_store(path, key_seed, clock_); !copied) return copied;
    auto s = Store::open(path, key_of(key_seed), clock_);
    if (!s) return ::testing::AssertionFailure() << "the store does not open: " << s.error().message();
    store_.emplace(std::move(*s));
    if (device) {
      auto enrolled = store_->enrol("t1", "d1", *device);
      if (!enrolled) return ::testing::AssertionFailure() << "enrolment fails: " << enrolled.error().message();
    }
    return ::testing::AssertionSuccess();
  }

  // Runs the statements of `sql` on the open store, as a test's seed.
  ::testing::AssertionResult run(std::string_view sql) {
    auto r = execute_script(c(), sql);
    if (!r) return ::testing::AssertionFailure() << "the statements fail: " << r.error().debug();
    return ::testing::AssertionSuccess();
  }

  Store& store() { return *store_; }
  Store* operator->() { return &*store_; }
  // The guard's proof for tenant "t1" of an enrolled store.
  Tenant t1() { return store_->guard("t1").value(); }
  Connection& c() { return StoreAccess::connection(*store_); }
  // The store's clock; it stands still until a test moves it.
  time::ManualClock& clock() { return clock_; }

 private:
  TempDir dir_;
  time::ManualClock clock_;
  std::optional<Store> store_;
};

// One store for a whole suite, enrolled as device "d1" of tenant "t1", with
// the processes "sterbefall" and "archiv" defined; each test uses its own ids.
// A suite that seeds more overrides SetUpTestSuite and calls this one first.
class SuiteStore : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    db_ = new TempStore();
    ASSERT_TRUE(db_->open(3, true));
    ASSERT_TRUE(execute_script(c(),
                               "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) "
                               "VALUES ('t1', 'sterbefall', 1, 'Sterbefall', '{}', 'x'), "
                               "('t1', 'archiv', 1, 'Archiv', '{}', 'x');"));
  }
  static void TearDownTestSuite() {
    delete db_;
    db_ = nullptr;
  }
  static Store& store() { return db_->store(); }
  static Tenant t1() { return db_->t1(); }
  static Connection& c() { return db_->c(); }

 private:
  static inline TempStore* db_ = nullptr;
};

}  // namespace pelora::store::testing
