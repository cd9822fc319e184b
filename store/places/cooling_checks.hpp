#pragma once
// The cooling place of a case: which place the case's data names and whether
// that place exists among the tenant's rooms. A place of a cooling room is
// written as the room's id, a colon and the place's number ("r1:3").
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/cases/field_value.hpp"
#include "store/places/rooms.hpp"
#include "store/db/statement.hpp"

namespace pelora::store {

inline constexpr std::string_view kCoolingPlaceKey = "cooling.place";
inline constexpr std::string_view kCoolingRemovedKey = "cooling.removed_at";

// (key, number) of a text "key:number" whose number is a positive decimal
// number and which is written exactly so ("r1:03" and "r1:+3" are not).
std::optional<std::pair<std::string, std::uint32_t>> parse_numbered_key(std::string_view text);

// The place id that `key` references in the case's values; none when the value
// is no reference, or when the case was taken out of cooling (it holds
// "cooling.removed_at").
std::optional<std::string> cooling_place_of(const domain::FieldValues& values, std::string_view key);

// Whether the place "room:n" exists: an active room of that id with at least n
// places. A text that is no such place is never listed.
bool cooling_place_listed(std::span<const places::Room> rooms, std::string_view place);

// The check of changed case data: a cooling place that the values name must
// be listed, else `UnknownEntity` for "cooling.place" and the place.
Status check_cooling_place(const domain::FieldValues& values, std::span<const places::Room> rooms);

}  // namespace pelora::store
