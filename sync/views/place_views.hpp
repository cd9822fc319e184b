#pragma once

// Places taken over from the map: the candidates of a map search and the
// result of their import, and the preview and result of a refresh of linked
// places against the current map.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::sync {

// What the map gives for a place; a linked place keeps these as its map values.
struct MapValues {
  std::string osm_ref;  // "node/123", "way/…" or "relation/…"
  std::string name;
  std::string kind;  // the built-in kind key the map's object was filed under
  std::optional<std::string> category;
  std::optional<std::string> address;
  std::optional<std::string> phone;
  bool operator==(const MapValues&) const = default;
};

struct PlaceCandidate {
  std::string name;
  std::string kind;
  std::string kind_label;
  std::optional<std::string> address;
  std::optional<std::string> phone;
  bool existing = false;
  bool linkable = false;
  MapValues map;
  bool operator==(const PlaceCandidate&) const = default;
};

struct LocationImportPreview {
  std::string area;
  std::vector<PlaceCandidate> places;
  bool truncated = false;  // the server cut the list short
  bool operator==(const LocationImportPreview&) const = default;
};

struct LocationImportResult {
  std::uint32_t added = 0;
  std::uint32_t linked = 0;
  std::vector<std::string> skipped;
  bool operator==(const LocationImportResult&) const = default;
};

// One value of a place that the refresh would change.
struct FieldChange {
  std::string label;
  std::optional<std::string> from;
  std::optional<std::string> to;
  bool operator==(const FieldChange&) const = default;
};

// A place's own values.
struct PlaceFields {
  std::string name;
  std::string kind;  // the key of the place's kind
  std::optional<std::string> address;
  std::optional<std::string> phone;
  bool operator==(const PlaceFields&) const = default;
};

// The update of one place, sent back as the preview proposed it.
struct LocationRefresh {
  std::string id;
  PlaceFields values;
  MapValues map;
  bool operator==(const LocationRefresh&) const = default;
};

struct RefreshRow {
  std::string id;
  std::string name;
  std::vector<FieldChange> changes;
  std::vector<std::string> overwrites;
  LocationRefresh update;
  bool operator==(const RefreshRow&) const = default;
};

// A linked place whose map element is gone.
struct GonePlace {
  std::string id;
  std::string name;
  bool operator==(const GonePlace&) const = default;
};

struct LocationRefreshPreview {
  std::vector<RefreshRow> changed;
  std::vector<GonePlace> gone;
  std::uint32_t unchanged = 0;
  std::uint32_t unlinked = 0;
  bool operator==(const LocationRefreshPreview&) const = default;
};

struct LocationRefreshResult {
  std::uint32_t updated = 0;
  std::vector<std::string> skipped;
  bool operator==(const LocationRefreshResult&) const = default;
};

const json::Record& json_record(json::Type<MapValues>);
const json::Record& json_record(json::Type<PlaceCandidate>);
const json::Record& json_record(json::Type<LocationImportPreview>);
const json::Record& json_record(json::Type<LocationImportResult>);
const json::Record& json_record(json::Type<FieldChange>);
const json::Record& json_record(json::Type<PlaceFields>);
const json::Record& json_record(json::Type<LocationRefresh>);
const json::Record& json_record(json::Type<RefreshRow>);
const json::Record& json_record(json::Type<GonePlace>);
const json::Record& json_record(json::Type<LocationRefreshPreview>);
const json::Record& json_record(json::Type<LocationRefreshResult>);

}  // namespace pelora::sync
