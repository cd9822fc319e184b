#pragma once
// The built-in table of place kinds: key, German label and map category.

#include <optional>
#include <span>
#include <string_view>

namespace pelora::domain {

struct PlaceKindInfo {
  std::string_view key;
  std::string_view label;
  std::optional<std::string_view> map_category;
};

std::span<const PlaceKindInfo> place_kinds();
// The row whose key equals `key` exactly, or none.
const PlaceKindInfo* place_kind_info(std::string_view key);
// The table's label, or the key itself for a kind not in the table.
std::string_view place_kind_label(std::string_view key);
// The table's map category for a known kind (possibly none); otherwise `own`.
std::optional<std::string_view> place_kind_map_category(std::string_view key, std::optional<std::string_view> own);
// Table order first (unknown kinds after all known ones), then bytes.
// Negative, zero or positive like a three-way comparison.
int place_kind_order(std::string_view a, std::string_view b);

}  // namespace pelora::domain
