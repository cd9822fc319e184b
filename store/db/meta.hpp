#pragma once

// The meta table: the single values of the database that have no table of
// their own (tenant, device, role, sync positions, counters).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/db/statement.hpp"

namespace pelora::store::meta {

Result<std::optional<std::string>> get(Connection& c, std::string_view key);
Status set(Connection& c, std::string_view key, std::string_view value);
Status remove(Connection& c, std::string_view key);
// Removes `sight_fingerprint`, `sight_person` and `sight_visibility`.
Status delete_sight(Connection& c);
// The values of the keys that are present, in the order of `keys`.
Result<std::vector<std::pair<std::string, std::string>>> get_many(Connection& c, const std::vector<std::string>& keys);
// A numeric value as a signed 64-bit decimal; absent when the key is.
Result<std::optional<std::int64_t>> get_number(Connection& c, std::string_view key);
// "device" is true, "server" false; absent is `NotEnrolled`.
Result<bool> is_device(Connection& c);

}  // namespace pelora::store::meta
