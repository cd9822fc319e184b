#pragma once

// Rooms, carriers, kinds of place, vehicles and their papers as the server
// sends them in a pull page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/patch/place_work.hpp"
#include "store/codec/master_records.hpp"
#include "store/codec/own_field.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

enum class RoomKind : unsigned char { kuehlraum, abschiedsraum, sonstiger };

// A room's cell on the cooling page of its branch and tab, counted from 0.
struct PageCell {
  std::uint32_t row = 0;
  std::uint32_t column = 0;
  bool operator==(const PageCell&) const = default;
};

struct RoomImage {
  std::string id;
  RoomKind kind = RoomKind::kuehlraum;
  std::optional<std::string> branch_id;    // none when a place owns the room
  std::optional<std::string> location_id;  // none when a branch owns it
  std::string name;
  std::uint32_t places = 0;  // numbered 1 to `places`
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  std::optional<store::RoomLayout> layout;  // none: the places stand in a row
  std::uint32_t first_number = 1;           // the number place 1 shows
  std::optional<std::int64_t> position;
  std::optional<std::string> tab;
  std::vector<std::string> company_ids;  // empty: every company
  std::optional<PageCell> page;
  std::optional<std::string> after_coffining;
  bool operator==(const RoomImage&) const = default;
};

struct CarrierImage {
  std::string id;
  std::string name;
  bool active = false;
  std::string cooling_label;  // empty: the cooling page shows the name
  bool is_default = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  bool operator==(const CarrierImage&) const = default;
};

struct LocationKindImage {
  std::string id;
  std::string key;  // never changes; places name their kind by it
  std::string name;
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  std::optional<std::string> map_category;
  std::vector<store::OwnField> features;
  std::vector<domain::PlaceWork> works;
  bool operator==(const LocationKindImage&) const = default;
};

struct VehicleImage {
  std::string id;
  std::string name;
  std::string plate;
  std::optional<std::string> tuev_due;  // a date
  std::optional<std::string> workshop_id;
  std::optional<std::string> kind_id;
  std::vector<std::string> uses;
  std::optional<std::uint8_t> coffins;
  std::vector<std::string> carriers;
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  std::vector<std::string> company_ids;
  bool operator==(const VehicleImage&) const = default;
};

struct VehicleKindImage {
  std::string id;
  std::string name;
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  bool operator==(const VehicleKindImage&) const = default;
};

// A paper stored for a vehicle; a set `removed_at` marks a removed one.
struct VehiclePaperImage {
  std::string id;
  std::string vehicle_id;
  std::string label;
  std::string name;
  std::string mime;
  std::string sha256;
  std::optional<std::string> thumb_sha256;
  std::int64_t size = 0;
  std::string created_at;
  std::string created_by;
  std::string created_by_name;
  std::optional<std::string> removed_at;
  std::int64_t change_seq = 0;
  bool operator==(const VehiclePaperImage&) const = default;
};

const json::Words& json_words(json::Type<RoomKind>);
const json::Record& json_record(json::Type<PageCell>);
const json::Record& json_record(json::Type<RoomImage>);
const json::Record& json_record(json::Type<CarrierImage>);
const json::Record& json_record(json::Type<LocationKindImage>);
const json::Record& json_record(json::Type<VehicleImage>);
const json::Record& json_record(json::Type<VehicleKindImage>);
const json::Record& json_record(json::Type<VehiclePaperImage>);

}  // namespace pelora::sync
