#pragma once

// device.json: the device's registration with its server and tenant.

#include <cstdint>
#include <optional>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::sync {

// Written without `device_secret` and `db_key_version` when none and without
// `pending` when false; a written file reads back unchanged.
struct DeviceFile {
  std::string device_id;
  std::string server_url;
  std::string tenant_id;
  std::string tenant_name;
  std::optional<std::string> device_secret;
  bool pending = false;  // a pending registration counts as none at sign-in
  std::optional<std::int64_t> db_key_version;
  bool operator==(const DeviceFile&) const = default;
};

const json::Record& json_record(json::Type<DeviceFile>);

}  // namespace pelora::sync
