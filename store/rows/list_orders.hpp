#pragma once
// Orders that the store gives lists in memory: the rooms of a tenant, and the
// requirements of a case-level action, checked one after the other so that
// the first failing one is the refusal the user sees. Both sorts are stable.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/rights/requirement.hpp"

namespace pelora::store {

// Names compared with runs of decimal digits as numbers: leading zeros are
// dropped, a longer run is the larger number, equal runs go on; any other
// characters compare by code point; a name that ends first is the smaller.
std::strong_ordering natural_cmp(std::string_view a, std::string_view b);

// What the rooms list orders by.
struct RoomSortKey {
  std::optional<std::string> branch_id;
  std::optional<std::string> location_id;
  std::optional<std::int64_t> position;
  std::string name;
  std::string id;
};

// Without a branch first, then by branch id; without a location first, then by
// location id; with a position before without, the smaller position first;
// then by name (natural order) and id.
bool room_before(const RoomSortKey& a, const RoomSortKey& b);

// Sorts any list of rooms by the key that `key_of` gives each.
template <class Room, class KeyOf>
void sort_rooms(std::vector<Room>& rooms, KeyOf key_of);

// Moves the requirement "faelle" at "bearbeiten" to the front; every other
// requirement keeps its place in the order.
void order_case_requirements(std::vector<domain::Requirement>& requirements);

}  // namespace pelora::store

#include <algorithm>

template <class Room, class KeyOf>
void pelora::store::sort_rooms(std::vector<Room>& rooms, KeyOf key_of) {
  std::stable_sort(rooms.begin(), rooms.end(),
                   [&](const Room& a, const Room& b) { return room_before(key_of(a), key_of(b)); });
}
