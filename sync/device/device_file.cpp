#include "sync/device/device_file.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<DeviceFile>) {
  static constexpr json::Field fields[] = {
      json::field<&DeviceFile::device_id>("device_id"),
      json::field<&DeviceFile::server_url>("server_url"),
      json::field<&DeviceFile::tenant_id>("tenant_id"),
      json::field<&DeviceFile::tenant_name>("tenant_name"),
      json::field<&DeviceFile::device_secret>("device_secret").defaulted().skip_if_none(),
      json::field<&DeviceFile::pending>("pending").defaulted().skip_if_false(),
      json::field<&DeviceFile::db_key_version>("db_key_version").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"DeviceFile", fields};
  return record;
}

}  // namespace pelora::sync
