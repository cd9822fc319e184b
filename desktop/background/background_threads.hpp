#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "desktop/background/session_watchdog.hpp"
#include "desktop/background/sync_thread.hpp"
#include "sync/device/device_file.hpp"

namespace pelora::desktop {

inline constexpr std::string_view kDeviceFileDamaged =
    "Die Einrichtung dieses Geräts ist beschädigt. Bitte einen Administrator verständigen.";

// device.json in the data folder: nothing when the device is not registered, the damage
// text when the file cannot be read or is no registration.
std::expected<std::optional<sync::DeviceFile>, std::string> load_device_file(const std::filesystem::path& data_dir);

// The server of a registration that is complete (not pending), or none.
std::shared_ptr<const ServerClient> registered_server(const std::filesystem::path& data_dir);

// The threads that run beside the window from set-up to exit: the session watchdog and
// the sync loop with its post-round work. They are stopped and joined when the program
// ends, so that none outlives the shared state.
class BackgroundThreads {
 public:
  BackgroundThreads(AppState& state, time::Clock& clock);
  ~BackgroundThreads();

  // Installs the registered server as the device client and starts both threads.
  void start(EmitEvent emit);
  void stop();

 private:
  AppState& state_;
  time::Clock& clock_;
  SessionSyncSide side_;
  std::optional<SessionWatchdog> watchdog_;
  std::optional<SyncThread> sync_;
};

}  // namespace pelora::desktop
