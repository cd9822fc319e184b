#pragma once

// Driving time and distance between two positions: a drive the server
// looked up (stored per direction, serving both), else a straight-line
// estimate, so that planning always has a number and knows which it is.

#include <cstdint>
#include <string>
#include <string_view>

#include "store/db/store.hpp"

namespace pelora::store {

struct Position {
  double latitude = 0;
  double longitude = 0;
};

struct TravelTime {
  std::uint32_t minutes = 0;
  std::uint32_t meters = 0;
  bool estimated = false;
  bool operator==(const TravelTime&) const = default;
};

// "48.1374,11.5755": each coordinate to four decimals, halves away from zero.
std::string position_key(double latitude, double longitude);
// The straight line × 1.3 at 50 km/h plus 5 minutes; nothing below 200 m.
TravelTime estimate_travel(Position from, Position to);

Result<TravelTime> travel_time(Store& store, std::string_view tenant, Position from, Position to);

}  // namespace pelora::store
