#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "desktop/commands/app_state.hpp"
#include "desktop/server/server_client.hpp"
#include "support/time/clock.hpp"

namespace pelora::desktop {

// Sends one of the shell's events to the interface: its name and its payload as JSON text.
using EmitEvent = std::function<void(std::string_view name, std::string payload_json)>;

// What one sync round came to.
struct RoundOutcome {
  enum class Kind { good, store_failure, server_failure, local_failure, session_changed };
  Kind kind = Kind::good;
  // good: the cases the round changed and what else changed
  std::vector<std::string> changed_cases;
  bool catalogue_changed = false;
  bool invoices_changed = false;
  bool layouts_changed = false;
  ServerError server;  // server_failure
  std::string text;    // local_failure
};

// What the sync loop makes of an outcome: the status it reports, how it counts the round,
// and whether the device check runs first.
enum class Counting { success, failure, stop };
struct OutcomeRule {
  std::string_view state;
  Counting counting;
  bool device_check;
};
OutcomeRule rule_of(const RoundOutcome& outcome);

// How long the loop waits before the next round after `failures` failed rounds in a row:
// 30 s, then 30, 60, 120, 240 and at most 300 s.
std::chrono::seconds round_wait(std::uint32_t failures);

// What one round is run with: the session's bearer token and the server it talks to.
struct RoundContext {
  std::string bearer;
  std::shared_ptr<const ServerClient> server;
};

// What the post-round work brought.
struct PostRoundResult {
  std::vector<std::string> rendered_cases;
  bool photos_arrived = false;
  bool assets_arrived = false;
};

// The session's and the server's side of the sync loop: the round itself and the work
// around it, over the signed-in session's store and the funeral home's server.
class SyncSide {
 public:
  virtual ~SyncSide() = default;
  // None without a signed-in session.
  virtual std::optional<RoundContext> server_context() = 0;
  virtual RoundOutcome sync_round(const RoundContext& context, int year, int month) = 0;
  // The status of the session's data under this name and message ("ok" and nothing else
  // without a session).
  virtual SyncStatus snapshot(std::string_view state, const std::optional<std::string>& message) = 0;
  // Asks the server whether this device may still work, and ends the session if not.
  virtual void device_check() = 0;
  // Removes the opened files no record uses any more.
  virtual void prune_unused_files() = 0;
  // After a good round, on the post-round thread.
  virtual PostRoundResult post_round_work(const RoundContext& context) = 0;
  virtual void fetch_missing_files(const RoundContext& context) = 0;
};

// The side of this version: it knows whether someone is signed in, and answers a round
// of a session with the text that the sync of sessions is not built yet.
class SessionSyncSide : public SyncSide {
 public:
  explicit SessionSyncSide(AppState& state) : state_(state) {}
  std::optional<RoundContext> server_context() override;
  RoundOutcome sync_round(const RoundContext& context, int year, int month) override;
  SyncStatus snapshot(std::string_view state, const std::optional<std::string>& message) override;
  void device_check() override {}
  void prune_unused_files() override {}
  PostRoundResult post_round_work(const RoundContext&) override { return {}; }
  void fetch_missing_files(const RoundContext&) override {}

 private:
  AppState& state_;
};

// The one thread that brings device and server together: it waits until a round is due,
// runs it, reports the status, tells the interface what changed and hands the slower
// follow-up to the post-round thread (at most one at a time).
class SyncThread {
 public:
  SyncThread(AppState& state, SyncSide& side, EmitEvent emit, time::Clock& clock,
             std::function<std::optional<bool>()> probe);
  ~SyncThread();
  SyncThread(const SyncThread&) = delete;
  SyncThread& operator=(const SyncThread&) = delete;

  // Starts the thread; it ends when the state's wake channel is closed.
  void start();
  // Closes the wake channel and waits for the thread and a running post-round thread.
  void stop();

  // Waits for the next round as the failures so far say; false when the channel closed.
  bool wait_for_next_round();
  // One pass after the wait: status, round, counting, events, post-round work.
  void pass();

  std::uint32_t failures() const { return failures_; }
  // Waits until no post-round thread runs.
  void join_post_round();

 private:
  void report(std::string_view state, const std::optional<std::string>& message);
  void start_post_round(RoundContext context);

  AppState& state_;
  SyncSide& side_;
  EmitEvent emit_;
  time::Clock& clock_;
  std::function<std::optional<bool>()> probe_;  // none when no server is registered

  std::uint32_t failures_ = 0;
  std::string status_ = "ok";
  std::optional<std::string> message_;
  std::optional<std::string> stopped_token_;
  std::atomic<bool> post_round_running_{false};
  std::thread post_round_;
  std::thread thread_;
};

}  // namespace pelora::desktop
