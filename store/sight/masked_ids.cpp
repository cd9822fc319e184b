#include "store/sight/masked_ids.hpp"

#include "support/ids/mark_id.hpp"

namespace pelora::store {

void add_masked_ids(MaskedIds& map, std::string_view key, std::span<const std::string> ids) {
  for (const std::string& id : ids) {
    if (ids::is_mark_id(id)) continue;
    map.insert_or_assign(ids::mark_id(key, id), id);
  }
}

}  // namespace pelora::store
