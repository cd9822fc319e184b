#pragma once

// The device's notes of case documents and files opened or saved here,
// waiting for the next sync to reach the server's log; a note goes once the
// server took it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store::attachments {

struct DeviceAccessNote {
  std::string id;
  std::string at;   // the device's time of the access
  std::string way;  // "geöffnet" or "heruntergeladen"
  std::optional<std::string> case_id;
  std::string target_id;
  std::string target_label;
  std::string summary;
  bool operator==(const DeviceAccessNote&) const = default;
};

// Keeps a note; a note whose id is kept already changes nothing.
Status keep_access_note(Store& store, std::string_view tenant, const DeviceAccessNote& note);
// The oldest notes first, at most `limit`.
Result<std::vector<DeviceAccessNote>> access_notes_to_send(Store& store, std::string_view tenant, std::int64_t limit);
// Forgets the notes the server took.
Status forget_sent_access_notes(Store& store, std::string_view tenant, const std::vector<std::string>& ids);

}  // namespace pelora::store::attachments
