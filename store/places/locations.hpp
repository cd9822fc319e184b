#pragma once

// The tenant's places ("Orte") and kinds of places as the master-data screens,
// the calendar, the burial check and the cremation chain read them. The JSON
// columns read leniently: a value that does not read gives that column's
// empty or default value, so one damaged place never hides the others.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/cremation/chain_rules.hpp"
#include "domain/patch/place_work.hpp"
#include "domain/places/map_category.hpp"
#include "domain/places/place_rules.hpp"
#include "domain/places/place_trips.hpp"
#include "domain/rota/place_rota.hpp"
#include "store/codec/columns/place_columns.hpp"
#include "store/codec/own_field.hpp"
#include "store/codec/own_field_value.hpp"
#include "store/db/store.hpp"

namespace pelora::store::places {

// The map element a place is linked to; the last three are optional.
struct MapLink {
  std::string name;
  std::string kind;
  std::optional<std::string> address;
  std::optional<std::string> phone;
  std::optional<std::string> category;
  bool operator==(const MapLink&) const = default;
};

enum class PositionSource : std::uint8_t { Karte, Adresse, Hand };
// "karte", "adresse" and "hand"; every other text (also '') is no source.
std::optional<PositionSource> position_source_of(std::string_view stored);

struct Position {
  double lat = 0;
  double lon = 0;
  PositionSource source = PositionSource::Hand;
  bool operator==(const Position&) const = default;
};
// A position only when both numbers are finite and in range (latitude within
// ±90, longitude within ±180 degrees) and the source is known; each number
// rounded to 6 decimal places, a rounded zero always positive.
std::optional<Position> position_of(std::optional<double> lat, std::optional<double> lon, std::string_view source);
// The columns "lat, lon, position_source" from index `first` on, as
// `position_of` reads them.
Result<std::optional<Position>> position_at(const Row& r, int first);

struct Location {
  std::string id;
  std::string name;
  std::string kind;  // the key of a place kind; it need not have a row
  std::optional<std::string> address;
  std::vector<ContactEntry> phones;
  bool active = true;
  std::optional<std::string> osm_ref;
  std::optional<MapLink> map_link;  // only when both name and kind are set
  std::vector<ContactEntry> emails;
  std::optional<std::string> contact_name;
  std::optional<std::string> phone_note;
  std::optional<std::string> pickup_note;
  std::optional<Position> position;
  OwnFieldValues features;
  std::vector<domain::GraveKind> grave_kinds;
  std::vector<domain::PlaceWorkAssignment> works;
  std::vector<std::string> jurisdiction;
  domain::PlaceTimes times;
  domain::PlaceTrips trips;
  domain::PlaceRota rota;
  std::vector<domain::PlaceArea> areas;
  domain::CemeteryRules cemetery_rules;
  domain::CeremonyRules ceremony_rules;
  domain::CrematoriumRules crematorium_rules;
  std::string town;
  std::optional<std::string> website;
  std::optional<std::string> fax;
  std::optional<std::string> note;
};

// Every place of the tenant, retired ones included, by name, then id. A
// column of the wrong type fails the list with that column's error.
Result<std::vector<Location>> locations(Store& store, std::string_view tenant_id);

struct LocationKind {
  std::string id;
  std::string key;
  std::string name;
  bool active = true;
  std::optional<std::string> map_category;
  std::vector<OwnField> features;
  std::vector<domain::PlaceWork> works;
  bool operator==(const LocationKind&) const = default;
};

// Every kind of place, retired ones included, by id (creation order).
Result<std::vector<LocationKind>> location_kinds(Store& store, std::string_view tenant_id);

}  // namespace pelora::store::places
