#pragma once

// The papers of vehicles (registration and the like) and their files. The
// server writes the papers; a device fetches the bytes it lacks, thumbnails
// first, and serves a file only while a live paper names it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store {

struct VehiclePaper {
  std::string id, vehicle_id, label, name, mime, sha256;
  std::optional<std::string> thumb_sha256;
  std::int64_t size = 0;
  std::string created_at, created_by, created_by_name;
  bool operator==(const VehiclePaper&) const = default;
};

// The live papers, by vehicle, then age.
Result<std::vector<VehiclePaper>> vehicle_papers(Store& store, std::string_view tenant);
// The bytes of a file a live paper names (as file or thumbnail).
Result<std::optional<Bytes>> vehicle_paper_bytes(Store& store, std::string_view tenant, std::string_view sha256);
Result<bool> has_vehicle_paper_file(Store& store, std::string_view tenant, std::string_view sha256);
// Stores fetched bytes under their hash; `FileHash` when they do not match
// it; bytes no live paper names are dropped.
Status put_vehicle_paper_file(Store& store, std::string_view tenant, std::string_view sha256, const Bytes& bytes);
// The files of live papers of active vehicles that are not here yet:
// thumbnails first, each group in hash order.
Result<std::vector<std::string>> missing_vehicle_paper_files(Store& store, std::string_view tenant);

}  // namespace pelora::store
