#pragma once

// Captures of paper documents that were photographed without a connection:
// held on this device for the person who took them until the recognition
// can run. Never synced, never queued, never shown to anyone else.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store {

struct CaptureSummary {
  std::string id;
  std::string taken_at;
  std::optional<std::string> case_id;
  bool operator==(const CaptureSummary&) const = default;
};

// Holds the pages (kept byte for byte) and gives the new capture's id.
Result<std::string> hold_capture(Store& store, std::string_view tenant, std::string_view person_id,
                                 const std::optional<std::string>& case_id, std::string_view pages);
// The person's captures, oldest first.
Result<std::vector<CaptureSummary>> held_captures(Store& store, std::string_view tenant, std::string_view person_id);
// The pages of one of the person's captures.
Result<std::optional<std::string>> held_capture_pages(Store& store, std::string_view tenant,
                                                      std::string_view person_id, std::string_view capture_id);
// Removes one of the person's captures; nothing to remove is not an error.
Status drop_held_capture(Store& store, std::string_view tenant, std::string_view person_id,
                         std::string_view capture_id);

}  // namespace pelora::store
