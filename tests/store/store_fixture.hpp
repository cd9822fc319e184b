#pragma once

// A freshly migrated, encrypted store in a folder of its own, for the tests
// that need real tables: one per test (`TempStore`) or one shared by a whole
// suite (`SuiteStore`); and a bare in-memory connection for the tests of
// statements and row readers that make their own tables.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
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

class TempStore {
 public:
  // Opens the store (creating and migrating it on first use) under the key
  // of `key_seed`; with `device` set, also enrols it for tenant "t1" as
  // device "d1" (true) or as a server copy (false).
  ::testing::AssertionResult open(std::uint8_t key_seed = 1, std::optional<bool> device = std::nullopt) {
    auto s = Store::open(dir_.file("store.db"), key_of(key_seed), clock_);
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
