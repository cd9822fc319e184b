#include "desktop/background/background_threads.hpp"

#include <fstream>
#include <iterator>

#include "support/json/json.hpp"

namespace pelora::desktop {

std::expected<std::optional<sync::DeviceFile>, std::string> load_device_file(const std::filesystem::path& data_dir) {
  const auto file = data_dir / "device.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec) && !ec) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::unexpected(std::string(kDeviceFileDamaged));
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  auto registration = json::from_text<sync::DeviceFile>(text);
  if (!registration) return std::unexpected(std::string(kDeviceFileDamaged));
  return std::optional(std::move(*registration));
}

std::shared_ptr<const ServerClient> registered_server(const std::filesystem::path& data_dir) {
  auto registration = load_device_file(data_dir);
  if (!registration || !*registration || (*registration)->pending) return nullptr;
  return std::make_shared<const ServerClient>((*registration)->server_url);
}

BackgroundThreads::BackgroundThreads(AppState& state, time::Clock& clock)
    : state_(state), clock_(clock), side_(state) {}

BackgroundThreads::~BackgroundThreads() { stop(); }

void BackgroundThreads::start(EmitEvent emit) {
  state_.set_device_client(registered_server(state_.data_dir()));
  // The watchdog's device check needs the device sign-in of a later version; until then
  // a due check only moves its time on.
  watchdog_.emplace(state_, emit, clock_, std::function<void()>{});
  const std::filesystem::path data_dir = state_.data_dir();
  sync_.emplace(state_, side_, std::move(emit), clock_, [data_dir]() -> std::optional<bool> {
    auto server = registered_server(data_dir);
    if (!server) return std::nullopt;
    return probe_server(server->base_address());
  });
  watchdog_->start();
  sync_->start();
}

void BackgroundThreads::stop() {
  if (sync_) sync_->stop();
  if (watchdog_) watchdog_->stop();
}

}  // namespace pelora::desktop
