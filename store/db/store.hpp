#pragma once

// The one handle through which Pelora reads and writes a tenant's data: an
// open, keyed, checked and migrated SQLCipher database, with the signed-in
// person and their grant sets. Single-threaded: one thread at a time.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "domain/rights/rights.hpp"
#include "store/db/statement.hpp"
#include "support/time/clock.hpp"

namespace pelora::store {

// The raw 32-byte database key. The store never keeps it.
using DatabaseKey = std::span<const std::uint8_t, 32>;

class Tenant;
namespace testing {
struct StoreAccess;
}

// The person signed in on this device.
struct SignedInPerson {
  std::string id;
  std::string name;
};

class Store {
 public:
  // Opens (creating if missing) the database at `path` with `key`, applies
  // the connection settings, checks the file and runs the missing
  // migrations. There is no half-open store. Every time the store writes or
  // compares comes from `clock`, which must outlive the store.
  static Result<Store> open(const std::string& path, DatabaseKey key, const time::Clock& clock);

  Store(Store&&) noexcept = default;
  Store& operator=(Store&&) noexcept = default;
  ~Store();

  // The store's one clock.
  const time::Clock& clock() const { return *clock_; }
  // The clock's current UTC time as RFC 3339 text ending in "Z", with a
  // fraction only when it is not zero.
  Result<std::string> now_text() const;

  // The signed-in person with their grant set (absent: unrestricted); clears
  // `visibility` and the session flag.
  void sign_in(std::optional<SignedInPerson> person, std::optional<domain::Access> access);
  // The second grant set: what the person may see (absent: no narrowing).
  void set_visibility(std::optional<domain::Access> visibility) { visibility_ = std::move(visibility); }
  const std::optional<domain::Access>& access() const { return access_; }
  const std::optional<domain::Access>& visibility() const { return visibility_; }
  const std::optional<SignedInPerson>& signed_in() const { return person_; }
  // True when `person_id` is given and is the signed-in person's id.
  bool is_signed_in(std::optional<std::string_view> person_id) const;
  bool session_flag() const { return session_flag_; }
  void set_session_flag(bool on) { session_flag_ = on; }
  const std::optional<std::string>& session_text() const { return session_text_; }
  void set_session_text(std::optional<std::string> text) { session_text_ = std::move(text); }

  // Switches secure deletion on: deleted content is overwritten in the file.
  Status enable_secure_delete();
  // Truncating checkpoint of the write-ahead log after deletions; best
  // effort, only logs.
  void checkpoint_wal();

  // The tenant guard: fails unless the store is enrolled to `tenant_id`
  // (`NotEnrolled`, `TenantMismatch`).
  Status ensure_tenant(std::string_view tenant_id);
  // The tenant guard's proof: the one way to the store's connection.
  Result<Tenant> guard(std::string_view tenant_id);
  // Binds the store to a tenant once, as a device or as the server.
  Status enrol(std::string_view tenant_id, std::string_view device_id, bool device);
  // Whether the store runs on a device (else it is the tenant's server).
  Result<bool> is_device();

  // Record guards of tasks and appointments: a person who may not see the
  // area learns nothing about the record (it reads as unknown); a person who
  // sees it but lacks `requirement` is refused with `Forbidden`.
  Status task_guard(domain::Area area, const domain::Place& place, const domain::Requirement& requirement,
                    std::string_view task_id) const;
  Status appointment_guard(const domain::Place& place, const domain::Requirement& requirement,
                           std::string_view appointment_id) const;
  // Whether every present grant set allows `requirement` at `place`.
  bool allowed_by_all(const domain::Requirement& requirement, const domain::Place& place) const;

  // The cipher library's version, e.g. "4.5.5 community".
  Result<std::string> cipher_version();

 private:
  friend class Tenant;
  // Tests seed and inspect tables through it; nothing else may.
  friend struct testing::StoreAccess;
  Store(std::unique_ptr<Connection> conn, const time::Clock& clock) : conn_(std::move(conn)), clock_(&clock) {}
  Connection& connection() { return *conn_; }
  std::unique_ptr<Connection> conn_;
  const time::Clock* clock_;
  std::optional<domain::Access> access_;
  std::optional<domain::Access> visibility_;
  std::optional<SignedInPerson> person_;
  std::optional<std::string> session_text_;
  bool session_flag_ = false;
};

// Proof that the tenant guard passed: only `Store::guard` makes one, and it
// is the one way to the store's connection, so an operation that skips the
// guard does not compile. It stays valid while the store lives (the tenant
// of a store never changes after enrolment) and may be copied.
class Tenant {
 public:
  // The tenant's id, bound as ?1 of the tenant's statements.
  std::string_view id() const { return id_; }
  Connection& connection() const { return store_->connection(); }
  Store& store() const { return *store_; }

 private:
  friend class Store;
  Tenant(Store& store, std::string id) : store_(&store), id_(std::move(id)) {}
  Store* store_;
  std::string id_;
};

// Opens a file read-only with a key: the bare connection, no checks, no
// migrations.
Result<std::unique_ptr<Connection>> open_keyed_file(const std::string& path, DatabaseKey key);
// True when the key decrypts the file.
bool key_opens(const std::string& path, DatabaseKey key);

// Whether a file holds local work the server has not received yet.
enum class LocalWork : int { None = 0, Present = 1, WrongKey = 2 };
LocalWork table_exists_in(const std::string& path, DatabaseKey key);

// Plain truncating checkpoint that reports its failure.
Status db_wal_checkpoint(Connection& c);

// The clock's current UTC time as RFC 3339 text, with the formatter's
// failure as an encoding error.
Result<std::string> now_text(const time::Clock& clock);

}  // namespace pelora::store
