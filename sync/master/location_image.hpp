#pragma once

// A location (care home, hospital, cemetery, crematorium, registry office,
// church, newspaper, ...) as the server sends it in a pull page. Read from an
// object only; its position stands beside its own keys.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/cremation/chain_rules.hpp"
#include "domain/patch/place_work.hpp"
#include "domain/places/map_category.hpp"
#include "domain/places/place_rules.hpp"
#include "domain/places/place_trips.hpp"
#include "domain/rota/place_rota.hpp"
#include "store/codec/columns/place_columns.hpp"
#include "store/codec/own_field_value.hpp"
#include "support/json/fwd.hpp"
#include "sync/master/position_image.hpp"

namespace pelora::sync {

struct LocationImage {
  std::string id;
  std::string name;
  std::string kind;  // key of the tenant's kind of place
  std::optional<std::string> address;
  std::vector<store::ContactEntry> phones;  // the first is the main one
  std::vector<store::ContactEntry> emails;
  std::optional<std::string> phone_note;
  std::optional<std::string> pickup_note;
  std::optional<std::string> contact_name;
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  std::optional<std::string> osm_ref;  // "node/123", "way/…", "relation/…"
  std::optional<std::string> map_name;
  std::optional<std::string> map_kind;
  std::optional<std::string> map_address;
  std::optional<std::string> map_phone;
  std::optional<std::string> map_category;
  store::OwnFieldValues features;
  std::vector<domain::GraveKind> grave_kinds;
  std::vector<domain::PlaceWorkAssignment> works;
  std::vector<std::string> jurisdiction;
  domain::PlaceTimes times;
  domain::PlaceTrips trips;
  domain::PlaceRota rota;
  std::vector<domain::PlaceArea> areas;
  std::string town;  // of a place of ceremony; empty: the town of its address
  domain::CemeteryRules cemetery_rules;
  std::optional<domain::CeremonyRules> ceremony_rules;
  domain::CrematoriumRules crematorium_rules;
  std::optional<std::string> website;
  std::optional<std::string> fax;
  std::optional<std::string> note;
  PositionImage place;
  bool operator==(const LocationImage&) const = default;
};

const json::Record& json_record(json::Type<LocationImage>);

}  // namespace pelora::sync
