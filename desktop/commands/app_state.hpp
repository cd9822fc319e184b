#pragma once

#include <atomic>
#include <stop_token>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <mutex>
#include <optional>
#include <memory>
#include <shared_mutex>
#include <string>

#include "desktop/commands/ui_error.hpp"
#include "support/json/fwd.hpp"
#include "support/time/clock.hpp"

namespace pelora::desktop {

// The status the sync loop last reported; its keys keep this order in JSON.
struct SyncStatus {
  std::uint32_t pending = 0;
  std::string state = "ok";
  std::optional<std::string> last_sync_at;
  bool loading = false;
  std::optional<std::string> message;
  bool incomplete = false;
  std::optional<std::string> pending_since;
  bool operator==(const SyncStatus&) const = default;
};
const json::Record& json_record(json::Type<SyncStatus>);

// The signed-in session as far as the shell keeps it itself: whose it is and when it was
// last used. Times are whole seconds since the Unix epoch.
struct SignedInSession {
  std::string tenant_id;
  std::string person_id;
  std::int64_t last_use = 0;
  std::optional<std::int64_t> short_lived_since;
  std::int64_t last_server_contact = 0;  // when the server last confirmed this device
  bool offline = false;                   // no confirmation of the server yet
  std::string bearer;                     // the session's token for the server
};

// A sign-in that waits for its second step.
struct PendingSignIn {
  std::int64_t created_at = 0;
  std::optional<std::int64_t> deadline;
};

// The channel that wakes the sync loop. A wake carries nothing; any number of wakes
// before the loop looks counts as one more round.
class SyncWake {
 public:
  void send();
  // Takes the waiting wakes out; the sync loop calls this.
  std::uint64_t take();
  // Ends the channel: the sync loop's wait answers `closed` from now on.
  void close();

  enum class Waited { elapsed, woken, closed };
  // Sleeps on the clock until the deadline, unless a wake is waiting or arrives first.
  Waited sleep_until(time::Clock& clock, time::MonotonicTime deadline);

 private:
  Waited state_locked() const;
  std::mutex mutex_;
  std::uint64_t waiting_ = 0;
  bool closed_ = false;
  std::stop_source* sleeping_ = nullptr;
};

class ServerClient;

// The shell's shared state, made once at start and shared by every command and thread.
// Each field that changes has its own lock; code that needs two takes `hidden_since`
// before `session`.
class AppState {
 public:
  AppState(std::filesystem::path data_dir, std::filesystem::path open_dir);

  const std::filesystem::path& data_dir() const { return data_dir_; }
  const std::filesystem::path& open_dir() const { return open_dir_; }

  // Checks the session in the slot at `now`: valid while it was used less than 3600 s
  // ago and, in the short-lived mode, started less than 300 s ago. A valid session is
  // touched when asked; an expired one is taken out of the slot.
  std::expected<SignedInSession, UiError> check_session(std::int64_t now, bool touch);
  void sign_in(SignedInSession session);

  // Runs `f` with the session slot locked; the background threads decide and end sessions
  // through it.
  template <class F>
  auto with_session(F&& f) {
    std::lock_guard lock(session_mutex_);
    return f(session_);
  }
  template <class F>
  auto with_pending_sign_in(F&& f) {
    std::lock_guard lock(pending_mutex_);
    return f(pending_sign_in_);
  }

  // The server's device operations, when this device is registered; read as a copy.
  std::shared_ptr<const ServerClient> device_client();
  void set_device_client(std::shared_ptr<const ServerClient> client);

  // Notes that the window was hidden (false) or shown again (true). Showing it after it
  // was hidden wakes the sync loop. Answers false, the reply of `app_visibility`.
  bool note_visibility(bool visible, std::int64_t now);

  void wake_sync() { sync_wake_.send(); }
  SyncWake& sync_wake() { return sync_wake_; }

  SyncStatus last_status();
  bool last_sync_ok();
  // Keeps the status when it differs from the last one kept; answers whether it did.
  bool report_status(const SyncStatus& status);
  // The status of the signed-in session's data under this name and message; without a
  // session "ok" with nothing else set.
  SyncStatus status_snapshot(std::string_view state, const std::optional<std::string>& message);
  // A fresh status under the last reported name and message, kept and answered.
  SyncStatus refresh_status();

  std::atomic<bool> device_refused{false};

 private:
  std::filesystem::path data_dir_;
  std::filesystem::path open_dir_;
  std::mutex session_mutex_;
  std::optional<SignedInSession> session_;
  std::mutex pending_mutex_;
  std::optional<PendingSignIn> pending_sign_in_;
  std::shared_mutex device_mutex_;
  std::shared_ptr<const ServerClient> device_client_;
  std::mutex hidden_mutex_;
  std::optional<std::int64_t> hidden_since_;
  SyncWake sync_wake_;
  std::mutex status_mutex_;
  SyncStatus last_status_;
};

// Removes the folder with everything in it (a missing folder counts as removed) and
// creates it again with its parents.
std::expected<void, std::string> remove_if_present(const std::filesystem::path& folder);

// Prepares the data folder under `data_root` (created with its parents) and empties the
// folder "geoeffnet" in it. Only a data folder that cannot be created is an error.
std::expected<std::filesystem::path, std::string> prepare_data_dir(const std::filesystem::path& data_root);

}  // namespace pelora::desktop
