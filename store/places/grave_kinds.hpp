#pragma once

// Filling the tenant's catalogue of grave kinds on the server from the grave
// kinds its places already offer, so that cemeteries pick from one list.

#include <cstdint>
#include <string_view>

#include "store/db/store.hpp"

namespace pelora::store::places {

// Adds to the catalogue, in the order of the places (by name, then id) and
// of their lists, every grave kind of a place whose key and name (ignoring
// case) the catalogue does not hold yet, with its anonymity and kind of
// funeral. Entries without key or name are left out. The added rows share
// the next change value, so devices pull them. Gives the number added; on a
// device, where the catalogue comes from the server, nothing is added.
Result<std::int64_t> seed_grave_kinds(Store& store, std::string_view tenant_id);

}  // namespace pelora::store::places
