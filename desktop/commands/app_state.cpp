#include "desktop/commands/app_state.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<SyncStatus>) {
  static constexpr json::Field fields[] = {
      json::field<&SyncStatus::pending>("pending"),
      json::field<&SyncStatus::state>("state"),
      json::field<&SyncStatus::last_sync_at>("last_sync_at"),
      json::field<&SyncStatus::loading>("loading"),
      json::field<&SyncStatus::message>("message"),
      json::field<&SyncStatus::incomplete>("incomplete"),
      json::field<&SyncStatus::pending_since>("pending_since"),
  };
  static constexpr json::Record record{"SyncStatus", fields};
  return record;
}

void SyncWake::send() {
  std::lock_guard lock(mutex_);
  ++waiting_;
  if (sleeping_ != nullptr) sleeping_->request_stop();
}

std::uint64_t SyncWake::take() {
  std::lock_guard lock(mutex_);
  return std::exchange(waiting_, 0);
}

void SyncWake::close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  if (sleeping_ != nullptr) sleeping_->request_stop();
}

SyncWake::Waited SyncWake::state_locked() const {
  if (closed_) return Waited::closed;
  return waiting_ > 0 ? Waited::woken : Waited::elapsed;
}

SyncWake::Waited SyncWake::sleep_until(time::Clock& clock, time::MonotonicTime deadline) {
  std::stop_source interrupt;
  {
    std::lock_guard lock(mutex_);
    if (auto now = state_locked(); now != Waited::elapsed) return now;
    sleeping_ = &interrupt;
  }
  clock.sleep_until(deadline, interrupt.get_token());
  std::lock_guard lock(mutex_);
  sleeping_ = nullptr;
  return state_locked();
}

AppState::AppState(std::filesystem::path data_dir, std::filesystem::path open_dir)
    : data_dir_(std::move(data_dir)), open_dir_(std::move(open_dir)) {}

std::expected<SignedInSession, UiError> AppState::check_session(std::int64_t now, bool touch) {
  std::lock_guard lock(session_mutex_);
  if (!session_) return std::unexpected(UiError::unauthenticated(std::string(kSessionExpired)));
  const bool idle = now - session_->last_use >= 3600;
  const bool short_over = session_->short_lived_since && now - *session_->short_lived_since >= 300;
  if (idle || short_over) {
    session_.reset();
    return std::unexpected(UiError::unauthenticated(std::string(kSessionExpired)));
  }
  if (touch) session_->last_use = now;
  return *session_;
}

void AppState::sign_in(SignedInSession session) {
  std::lock_guard lock(session_mutex_);
  session_ = std::move(session);
}

bool AppState::note_visibility(bool visible, std::int64_t now) {
  std::lock_guard lock(hidden_mutex_);
  if (!visible) {
    hidden_since_ = now;
    return false;
  }
  if (hidden_since_) {
    hidden_since_.reset();
    sync_wake_.send();
  }
  return false;
}

SyncStatus AppState::last_status() {
  std::lock_guard lock(status_mutex_);
  return last_status_;
}

bool AppState::last_sync_ok() { return last_status().state == "ok"; }

bool AppState::report_status(const SyncStatus& status) {
  std::lock_guard lock(status_mutex_);
  if (status == last_status_) return false;
  last_status_ = status;
  return true;
}

SyncStatus AppState::status_snapshot(std::string_view state, const std::optional<std::string>& message) {
  std::lock_guard lock(session_mutex_);
  SyncStatus status;
  if (!session_) return status;
  status.state = state;
  status.message = message;
  status.loading = true;  // nothing has been synced into this session's store yet
  return status;
}

SyncStatus AppState::refresh_status() {
  std::lock_guard lock(status_mutex_);
  last_status_ = status_snapshot(last_status_.state, last_status_.message);
  return last_status_;
}

std::shared_ptr<const ServerClient> AppState::device_client() {
  std::shared_lock lock(device_mutex_);
  return device_client_;
}

void AppState::set_device_client(std::shared_ptr<const ServerClient> client) {
  std::unique_lock lock(device_mutex_);
  device_client_ = std::move(client);
}

std::expected<void, std::string> remove_if_present(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) return std::unexpected(ec.message());
  std::filesystem::create_directories(folder, ec);
  if (ec) return std::unexpected(ec.message());
  return {};
}

std::expected<std::filesystem::path, std::string> prepare_data_dir(const std::filesystem::path& data_root) {
  std::error_code ec;
  std::filesystem::create_directories(data_root, ec);
  if (ec) return std::unexpected(ec.message());
  const auto open_dir = data_root / "geoeffnet";
  if (!remove_if_present(open_dir)) std::filesystem::create_directories(open_dir, ec);
  return open_dir;
}

}  // namespace pelora::desktop
