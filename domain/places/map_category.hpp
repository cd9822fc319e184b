#pragma once
// Kinds of places that can be searched on a map, normal forms of place names,
// and areas that group towns.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/unicode/text.hpp"
#include "support/json/fwd.hpp"

namespace pelora::domain {

struct MapTag {
  std::string_view key;
  std::string_view value;
};

struct MapCategory {
  std::string_view key;
  std::string_view label;
  std::span<const MapTag> tags;

  // The row with exactly that key.
  static const MapCategory* find(std::string_view key);
  static std::span<const MapCategory> all();
};

// Lower-cased name without a trailing "(…)" part or a "/ district", umlauts
// and ß written out.
std::string place_key(std::string_view name);

// The text with only its first character lower-cased (full Unicode mapping);
// confirmation labels are joined with it.
inline std::string lower_first(std::string_view s) { return text::lower_first(s); }

struct PlaceArea {
  std::string name;
  std::vector<std::string> towns;
  bool operator==(const PlaceArea&) const = default;
};

// Both keys always written; `name` is required, a missing `towns` reads as none.
const json::Record& json_record(json::Type<PlaceArea>);

// The name of the first area with a town of the same key; else the town.
std::string area_of_town(const std::vector<PlaceArea>& areas, std::string_view town);

inline constexpr std::size_t kMaxAreaNameBytes = 120;
inline constexpr std::size_t kMaxTownNameBytes = 120;
inline constexpr std::size_t kMaxAreaEntries = 2000;  // areas and towns together

struct AreaError {
  enum class Kind { EmptyName, NameTooLong, NameTwice, NoTowns, TooMany, TownTooLong };
  Kind kind;
  std::string name;
  std::string message() const;
  bool operator==(const AreaError&) const = default;
};

std::optional<AreaError> check_areas(const std::vector<PlaceArea>& areas);

}  // namespace pelora::domain
