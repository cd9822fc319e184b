#include "store/sight/masked_ids.hpp"

#include <algorithm>

#include "support/ids/mark_id.hpp"

namespace pelora::store {

bool is_masked_id(std::string_view id) {
  return id.size() == 33 && id.front() == 'm' &&
         std::all_of(id.begin() + 1, id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void add_masked_ids(MaskedIds& map, std::string_view key, std::span<const std::string> ids) {
  for (const std::string& id : ids) {
    if (is_masked_id(id)) continue;
    map.insert_or_assign(ids::mark_id(key, id), id);
  }
}

}  // namespace pelora::store
