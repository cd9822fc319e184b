#pragma once
// Masked ids: the ids a shared device keeps under the mark id of a key, and
// the map from them back to the real ids.
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace pelora::store {

// Masked id -> real id, for the person-sight code: every id of the list that
// is not a mark id yet (`ids::is_mark_id`, either case of hex digits) is
// masked under the key (the mark id of the key and the id) and entered,
// replacing an entry of the same masked id.
using MaskedIds = std::map<std::string, std::string, std::less<>>;
void add_masked_ids(MaskedIds& map, std::string_view key, std::span<const std::string> ids);

}  // namespace pelora::store
