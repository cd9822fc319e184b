#pragma once

// The geographic position that companies, locations and branches carry beside
// their own keys, not in an object of its own. Only the server sets it.

#include <optional>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::sync {

struct PositionImage {
  std::optional<double> lat;  // degrees, six decimal places
  std::optional<double> lon;
  std::string position_source;  // "karte", "adresse", "hand"; empty: no position
  bool operator==(const PositionImage&) const = default;
};

const json::Record& json_record(json::Type<PositionImage>);

}  // namespace pelora::sync
