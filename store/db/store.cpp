#include "store/db/store.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "store/activity/activity_log_link.hpp"
#include "store/db/meta.hpp"
#include "store/schema/migrations.hpp"
#include "support/crypto/secret_buffer.hpp"
#include "support/log/log.hpp"

namespace pelora::store {
namespace {

constexpr int kStoreFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
constexpr int kProbeFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
constexpr int kBusyMs = 5000;
constexpr int kCheckpointBusyMs = 250;
constexpr auto kWalRetryFor = std::chrono::seconds(5);
constexpr auto kWalRetryEvery = std::chrono::milliseconds(10);
constexpr std::string_view kLogTarget = "store::attachments";
// The page cache of the store's connection in KiB. Lists read every case of
// the tenant with their summary fields and step states; a cache that holds
// those tables serves them from decrypted pages instead of decrypting each
// page again on every list. Memory is taken only as pages are read.
constexpr std::int64_t kCacheKib = 64 * 1024;
// The page cache while the file is checked at open.
constexpr std::int64_t kCheckCacheKib = 256 * 1024;

// The first open in the process initialises the library on a throw-away
// in-memory database; whatever happens there is ignored.
void library_setup_once() {
  static std::once_flag once;
  std::call_once(once, [] {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, kStoreFlags, nullptr);
    sqlite3_close_v2(db);
  });
}

// Keeps a secret text and wipes it when it goes.
struct SecretText {
  std::string s;
  ~SecretText() { crypto::wipe(s); }
};

Status apply_key(Connection& c, DatabaseKey key) {
  static constexpr char kHex[] = "0123456789abcdef";
  SecretText sql;
  sql.s.reserve(96);
  sql.s = "PRAGMA key = \"x'";
  for (std::uint8_t b : key) {
    sql.s += kHex[b >> 4];
    sql.s += kHex[b & 15];
  }
  sql.s += "'\";";
  if (!execute_script(c, sql.s)) return std::unexpected(Error::integrity_check("could not apply the database key"));
  return {};
}

Status busy_timeout(Connection& c, int ms) {
  const int rc = sqlite3_busy_timeout(c.handle(), ms);
  if (rc != SQLITE_OK) return std::unexpected(library_error(c.handle(), rc));
  return {};
}

Result<std::unique_ptr<Connection>> open_connection(const std::string& path, int flags) {
  library_setup_once();
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  auto conn = std::make_unique<Connection>(db);  // closes the handle on every way out
  if (rc != SQLITE_OK) return std::unexpected(library_error(db, rc));
  return conn;
}

Status set_wal_mode(Connection& c) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    auto mode = query_row(c, "PRAGMA journal_mode = WAL", {}, col_text);
    if (mode) {
      if (*mode != "wal") return std::unexpected(Error::integrity_check(fmt::format("journal_mode is {}, expected wal", *mode)));
      return {};
    }
    const auto& f = mode.error().sqlite_failure();
    const bool busy = f && (f->code & 0xff) == SQLITE_BUSY;
    if (!busy || std::chrono::steady_clock::now() - start >= kWalRetryFor) return std::unexpected(std::move(mode.error()));
    std::this_thread::sleep_for(kWalRetryEvery);
  }
}

Status set_cache_kib(Connection& c, std::int64_t kib) {
  return execute_script(c, fmt::format("PRAGMA cache_size = -{}", kib));
}

// The check walks every tree of the file and then reads every row of every
// table again. With the everyday page cache the second pass would decrypt
// and authenticate the table pages a second time, which is most of the cost
// of the check; a cache that holds the file (up to a limit) for the length of
// the check does it once. The cache goes back to its everyday size right
// after, which frees the pages beyond it.
Status db_quick_check(Connection& c) {
  auto pages = query_row(c, "PRAGMA page_count", {}, col_integer);
  if (!pages) return std::unexpected(std::move(pages.error()));
  auto size = query_row(c, "PRAGMA page_size", {}, col_integer);
  if (!size) return std::unexpected(std::move(size.error()));
  const std::int64_t file_kib = *pages * (*size / 1024) + 1024;
  if (file_kib > kCacheKib) {
    if (auto r = set_cache_kib(c, std::min(file_kib, kCheckCacheKib)); !r) return r;
  }
  auto answer = query_row(c, "PRAGMA quick_check", {}, col_text);
  Status restored = set_cache_kib(c, kCacheKib);
  if (!answer) return std::unexpected(std::move(answer.error()));
  if (*answer != "ok") return std::unexpected(Error::integrity_check(*answer));
  return restored;
}

// Runs the missing migrations. A fresh database commits some two hundred
// entries; waiting for the disk after each of them would dominate the first
// open. While they run, the log is flushed to disk only when the run ends:
// every entry still commits on its own, so a crash in between loses at most
// whole entries, which the next open runs again, and never corrupts the file.
Status migrate(Connection& c, const time::Clock& clock) {
  if (auto r = execute_script(c, "PRAGMA synchronous = NORMAL"); !r) return r;
  Status migrated = run_migrations(c, clock);
  Status full = execute_script(c, "PRAGMA synchronous = FULL");
  if (!migrated) return migrated;
  if (!full) return full;
  // Syncs the log and copies what it can into the file, without waiting for
  // other connections; the next write makes the rest durable.
  auto synced = query_row(c, "PRAGMA wal_checkpoint(PASSIVE)", {}, col_integer);
  if (!synced) return std::unexpected(std::move(synced.error()));
  return {};
}

}  // namespace

Result<Store> Store::open(const std::string& path, DatabaseKey key, const time::Clock& clock) {
  auto conn = open_connection(path, kStoreFlags);
  if (!conn) return std::unexpected(std::move(conn.error()));
  Connection& c = **conn;
  if (auto r = apply_key(c, key); !r) return std::unexpected(std::move(r.error()));
  if (auto r = busy_timeout(c, kBusyMs); !r) return std::unexpected(std::move(r.error()));
  if (auto r = set_wal_mode(c); !r) return std::unexpected(std::move(r.error()));
  if (auto r = execute_script(c, "PRAGMA synchronous = FULL"); !r) return std::unexpected(std::move(r.error()));
  if (auto r = execute_script(c, "PRAGMA foreign_keys = ON"); !r) return std::unexpected(std::move(r.error()));
  if (auto r = activity_log::register_log_link(c); !r) return std::unexpected(std::move(r.error()));
  if (auto r = db_quick_check(c); !r) return std::unexpected(std::move(r.error()));
  if (auto r = migrate(c, clock); !r) return std::unexpected(std::move(r.error()));
  return Store(std::move(*conn), clock);
}

Store::~Store() = default;

void Store::sign_in(std::optional<SignedInPerson> person, std::optional<domain::Access> access) {
  person_ = std::move(person);
  access_ = std::move(access);
  visibility_.reset();
  session_flag_ = false;
}

bool Store::is_signed_in(std::optional<std::string_view> person_id) const {
  return person_id && person_ && person_->id == *person_id;
}

Status Store::enable_secure_delete() { return execute_script(*conn_, "PRAGMA secure_delete = ON"); }

void Store::checkpoint_wal() {
  Status result = busy_timeout(*conn_, kCheckpointBusyMs);
  std::int64_t busy = 0;
  if (result) {
    auto r = query_row(*conn_, "PRAGMA wal_checkpoint(TRUNCATE)", {}, col_integer);
    if (r) {
      busy = *r;
    } else {
      result = std::unexpected(std::move(r.error()));
    }
  }
  if (auto restored = busy_timeout(*conn_, kBusyMs); !restored)
    log::warn(kLogTarget, "busy timeout not restored after the checkpoint", log::field("error", restored.error().message()));
  if (!result) {
    log::warn(kLogTarget, "write-ahead log checkpoint failed", log::field("error", result.error().message()));
  } else if (busy != 0) {
    log::warn(kLogTarget, "write-ahead log busy: removed bytes stay in it for now");
  }
}

Status Store::ensure_tenant(std::string_view tenant_id) {
  auto stored = meta::get(*conn_, "tenant_id");
  if (!stored) return std::unexpected(std::move(stored.error()));
  if (!*stored) return std::unexpected(Error::not_enrolled());
  if (**stored != tenant_id) return std::unexpected(Error::tenant_mismatch(**stored, std::string(tenant_id)));
  return {};
}

Result<Tenant> Store::guard(std::string_view tenant_id) {
  if (auto g = ensure_tenant(tenant_id); !g) return std::unexpected(std::move(g.error()));
  return Tenant(*this, std::string(tenant_id));
}

Status Store::enrol(std::string_view tenant_id, std::string_view device_id, bool device) {
  return write_transaction(*conn_, [&]() -> Status {
    auto stored = meta::get(*conn_, "tenant_id");
    if (!stored) return std::unexpected(std::move(stored.error()));
    if (*stored && **stored != tenant_id) return std::unexpected(Error::already_enrolled(**stored));
    if (auto r = meta::set(*conn_, "tenant_id", tenant_id); !r) return r;
    if (auto r = meta::set(*conn_, "device_id", device_id); !r) return r;
    return meta::set(*conn_, "role", device ? "device" : "server");
  });
}

Result<bool> Store::is_device() { return meta::is_device(*conn_); }

bool Store::allowed_by_all(const domain::Requirement& requirement, const domain::Place& place) const {
  for (const auto* set : {&access_, &visibility_}) {
    if (*set && !(*set)->allows(requirement, place)) return false;
  }
  return true;
}

namespace {
Error forbidden(const domain::Requirement& requirement) {
  return Error::make<ErrorCode::Forbidden>(domain::rights::describe_grant(requirement));
}
}  // namespace

Status Store::task_guard(domain::Area area, const domain::Place& place, const domain::Requirement& requirement,
                         std::string_view task_id) const {
  // A person who may not see the area learns nothing about the task.
  if (!allowed_by_all(domain::Requirement::area(area, domain::lowest_level(area)), place))
    return std::unexpected(Error::make<ErrorCode::UnknownTask>(std::string(task_id)));
  if (!allowed_by_all(requirement, place)) return std::unexpected(forbidden(requirement));
  return {};
}

Status Store::appointment_guard(const domain::Place& place, const domain::Requirement& requirement,
                                std::string_view appointment_id) const {
  const auto calendar = domain::Area::Kalender;
  if (!allowed_by_all(domain::Requirement::area(calendar, domain::lowest_level(calendar)), place))
    return std::unexpected(Error::make<ErrorCode::UnknownAppointment>(std::string(appointment_id)));
  if (!allowed_by_all(requirement, place)) return std::unexpected(forbidden(requirement));
  return {};
}

Result<std::string> Store::cipher_version() { return query_row(*conn_, "PRAGMA cipher_version", {}, col_text); }

Result<std::unique_ptr<Connection>> open_keyed_file(const std::string& path, DatabaseKey key) {
  auto conn = open_connection(path, kProbeFlags);
  if (!conn) return conn;
  if (auto r = apply_key(**conn, key); !r) return std::unexpected(std::move(r.error()));
  if (auto r = busy_timeout(**conn, kBusyMs); !r) return std::unexpected(std::move(r.error()));
  return conn;
}

bool key_opens(const std::string& path, DatabaseKey key) {
  auto conn = open_keyed_file(path, key);
  return conn && query_row(**conn, "SELECT count(*) FROM sqlite_master", {}, col_integer).has_value();
}

LocalWork table_exists_in(const std::string& path, DatabaseKey key) {
  if (!key_opens(path, key)) return LocalWork::WrongKey;
  auto conn = open_keyed_file(path, key);
  if (!conn) return LocalWork::Present;
  // The table names and conditions are fixed here, never taken from input.
  static constexpr std::pair<std::string_view, std::string_view> kWork[] = {
      {"pending_actions", "acked_at IS NULL"}, {"outbox", "1"},        {"refused_cases", "1"},
      {"refused_attachments", "1"},           {"access_notes", "1"}, {"sealed_items", "1"},
  };
  for (const auto& [table, condition] : kWork) {
    auto exists = query_row(**conn, "SELECT EXISTS(SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1)",
                            {table}, col_flag);
    if (!exists) return LocalWork::Present;
    if (!*exists) continue;
    auto any = query_row(**conn, fmt::format("SELECT EXISTS(SELECT 1 FROM {} WHERE {})", table, condition), {}, col_flag);
    if (!any || *any) return LocalWork::Present;
  }
  return LocalWork::None;
}

Status db_wal_checkpoint(Connection& c) {
  auto r = query_row(c, "PRAGMA wal_checkpoint(TRUNCATE)", {}, col_integer);
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Result<std::string> now_text(const time::Clock& clock) {
  auto text = time::now_rfc3339(clock);
  if (!text) return std::unexpected(Error::encoding(std::move(text.error().message)));
  return std::move(*text);
}

Result<std::string> Store::now_text() const {
  return store::now_text(*clock_);
}

}  // namespace pelora::store
