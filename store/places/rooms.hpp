#pragma once

// The tenant's rooms (cooling rooms, farewell rooms and others) and the
// catalogue of grave kinds, as the master-data screens and the cooling view
// list them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/codec/master_records.hpp"
#include "store/db/store.hpp"

namespace pelora::store::places {

enum class RoomKind : std::uint8_t { Kuehlraum, Abschiedsraum, Sonstiger };
// "abschiedsraum" and "sonstiger" exactly; every other text is a cooling room.
RoomKind room_kind_of(std::string_view stored);

struct PageCell {
  std::uint32_t row = 0;
  std::uint32_t column = 0;
  bool operator==(const PageCell&) const = default;
};

struct Room {
  std::string id;
  RoomKind kind = RoomKind::Kuehlraum;
  std::optional<std::string> branch_id;
  std::optional<std::string> location_id;
  std::string name;
  std::uint32_t places = 0;
  bool active = true;
  std::optional<RoomLayout> layout;  // absent when NULL or unreadable
  std::uint32_t first_number = 1;
  std::optional<std::int64_t> position;
  std::optional<std::string> tab;
  std::vector<std::string> company_ids;  // [] on a bad value: every firm
  std::optional<PageCell> page_cell;     // only when both row and column are set
  std::optional<std::string> after_coffining;
};

// Every room of the tenant: without a branch first, then by branch, place,
// position, name in natural order and id.
Result<std::vector<Room>> rooms(Store& store, std::string_view tenant_id);

struct GraveKindRow {
  std::string id;
  std::string key;
  std::string name;
  bool anonymous = false;
  bool active = true;
  std::optional<std::string> funeral_kind;
  bool operator==(const GraveKindRow&) const = default;
};
// The catalogue of grave kinds by id.
Result<std::vector<GraveKindRow>> grave_kind_catalogue(Store& store, std::string_view tenant_id);

}  // namespace pelora::store::places
