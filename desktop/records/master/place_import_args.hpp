#pragma once
// Places taken over from the map source, places refreshed from it, and the address of
// // a branch. Kinds are texts here; the commands check them.
#include <optional>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

// The place as the map source describes it.
struct MapValues {
  std::string osm_ref;
  std::string name;
  std::string kind;
  std::optional<std::string> category;
  std::optional<std::string> address;
  std::optional<std::string> phone;
  bool operator==(const MapValues&) const = default;
};
const json::Record& json_record(json::Type<MapValues>);

// One place to be created.
struct PlaceImport {
  std::string name;
  std::string kind;
  std::optional<std::string> address;
  std::optional<std::string> phone;
  std::optional<MapValues> map;
  bool operator==(const PlaceImport&) const = default;
};
const json::Record& json_record(json::Type<PlaceImport>);

struct PlaceFields {
  std::string name;
  std::string kind;
  std::optional<std::string> address;
  std::optional<std::string> phone;
  bool operator==(const PlaceFields&) const = default;
};
const json::Record& json_record(json::Type<PlaceFields>);

struct LocationRefresh {
  std::string id;
  PlaceFields values;
  MapValues map;
  bool operator==(const LocationRefresh&) const = default;
};
const json::Record& json_record(json::Type<LocationRefresh>);

struct BranchLocationView {
  std::string street;
  std::string postcode;
  std::string city;
  std::string phone;
  std::string email;
  bool operator==(const BranchLocationView&) const = default;
};
const json::Record& json_record(json::Type<BranchLocationView>);

}  // namespace pelora::desktop
