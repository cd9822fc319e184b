#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <thread>

#include "desktop/background/sync_thread.hpp"
#include "desktop/commands/app_state.hpp"
#include "support/time/clock.hpp"

namespace pelora::desktop {

inline constexpr std::string_view kNoContactText =
    "Dieses Gerät hatte zu lange keine Verbindung zum Server. Bitte melden Sie sich mit Internetverbindung an. "
    "Ihre Daten und wartenden Änderungen bleiben erhalten.";

// The thread that ends sessions nobody uses any more or whose device has not reached its
// server for 90 days, drops sign-ins that wait too long for their second step, and runs
// the device check every five minutes (every round while the session is offline).
class SessionWatchdog {
 public:
  // `device_check` asks the server whether this device may still work; it runs only
  // when a device client is registered.
  SessionWatchdog(AppState& state, EmitEvent emit, time::Clock& clock, std::function<void()> device_check);
  ~SessionWatchdog();
  SessionWatchdog(const SessionWatchdog&) = delete;
  SessionWatchdog& operator=(const SessionWatchdog&) = delete;

  // Starts the thread: a round every 60 s, the first 60 s after the start.
  void start();
  void stop();

  // One round at `now` (whole seconds since the epoch).
  void round(std::int64_t now);

 private:
  bool end_session_if(const std::function<bool(const SignedInSession&)>& due);

  AppState& state_;
  EmitEvent emit_;
  time::Clock& clock_;
  std::function<void()> device_check_;
  std::int64_t last_device_check_ = 0;
  std::jthread thread_;
};

}  // namespace pelora::desktop
