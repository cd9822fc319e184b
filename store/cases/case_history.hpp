#pragma once

// What the store keeps of a case beyond its own rows: whether it was purged
// or refused by the server, and which cases were made from a savepoint.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "store/db/store.hpp"

namespace pelora::store {

Result<bool> case_purged(const Tenant& t, std::string_view case_id);
Result<bool> case_refused(const Tenant& t, std::string_view case_id);

// The copy's case id -> (savepoint name, number of the case the savepoint
// was taken from).
using SavepointOrigins = std::map<std::string, std::pair<std::string, std::optional<std::string>>>;
Result<SavepointOrigins> savepoint_origins(const Tenant& t);

}  // namespace pelora::store
