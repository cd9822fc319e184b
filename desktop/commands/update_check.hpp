#pragma once

#include <expected>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "support/json/fwd.hpp"
#include "support/time/date_time.hpp"

namespace pelora::desktop {

// A newer build that the update check found, kept until it is installed.
struct FoundUpdate {
  std::string version;
  std::optional<std::string> notes;
  std::optional<time::OffsetDateTime> date;
  std::string manifest;  // the release manifest as the server sent it, for the installation
};

// Where builds come from: asked with the address of the release manifest, it answers a
// newer build than this one, nothing when there is none, or why it could not tell.
class UpdateService {
 public:
  virtual ~UpdateService() = default;
  virtual std::expected<std::optional<FoundUpdate>, std::string> check(std::string_view manifest_url) = 0;
};

// The manifest is a JSON object with `version` (major.minor.patch), optional `notes` and
// optional `pub_date` (RFC 3339); other members are for the installation.
class ManifestUpdates : public UpdateService {
 public:
  explicit ManifestUpdates(std::string_view current_version) : current_(current_version) {}
  std::expected<std::optional<FoundUpdate>, std::string> check(std::string_view manifest_url) override;

 private:
  std::string current_;
};

// The update found last, shared by the check and the installation.
class PendingUpdate {
 public:
  void put(FoundUpdate update) {
    std::lock_guard lock(mutex_);
    update_ = std::move(update);
  }
  std::optional<FoundUpdate> get() {
    std::lock_guard lock(mutex_);
    return update_;
  }

 private:
  std::mutex mutex_;
  std::optional<FoundUpdate> update_;
};

// The reply of the update check; every key is written, absent ones as null.
struct UpdateInfo {
  std::string version;
  std::optional<std::string> notes;
  std::optional<std::string> date;
};
const json::Record& json_record(json::Type<UpdateInfo>);

// The release manifest of the registered server: its address without trailing "/" and
// "/api/public/desktop/latest.json"; nothing when that is no absolute web address.
std::optional<std::string> manifest_address(std::string_view server_url);

// The update check: without a public key to verify builds, without a complete device
// registration or when the check fails or finds nothing, the answer is null; a found
// update is kept in `pending` and answered as `UpdateInfo`.
std::string check_for_update(std::string_view public_key, const std::filesystem::path& data_dir,
                             UpdateService& service, PendingUpdate& pending);

}  // namespace pelora::desktop
