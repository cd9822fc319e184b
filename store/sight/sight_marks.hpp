#pragma once

// Mark ids: the pseudonymous ids under which a shared device keeps what the
// person at the device may not see in clear.

#include <string>
#include <string_view>

#include "store/db/statement.hpp"

namespace pelora::store::sight {

// "m" and the first 16 bytes, in hex, of SHA-256 over "pelora-mark", the
// tenant id and the id, each followed by a zero byte.
std::string mark_id(std::string_view tenant_id, std::string_view id);

// Rewrites the masked marks kept on a device under their mark ids (the data
// step after migration 136).
Status rehash_marks(Connection& c);

}  // namespace pelora::store::sight
