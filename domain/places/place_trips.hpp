#pragma once
// Regular trips to a place at fixed times of the week (Europe/Berlin), and the
// next trip moments after a given moment.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/json/week.hpp"
#include "support/json/fwd.hpp"
#include "support/time/date_time.hpp"

namespace pelora::domain {

struct PlaceTrips {
  Week<std::vector<std::string>> week;
  std::optional<std::string> vehicle_id;
  bool is_default() const { return *this == PlaceTrips{}; }
  bool operator==(const PlaceTrips&) const = default;
};

// `week` always written, `vehicle_id` only when present.
const json::Record& json_record(json::Type<PlaceTrips>);

// The trip moments at or after `after`, with Berlin's offset, looking `count`
// weeks ahead and answering at most `count` moments (count 0: the rest of the
// first day). Entries that are no clock text are ignored; a time in the
// spring gap moves forward by the gap, a time shown twice takes its first
// instant. Days past the supported years end the search.
std::vector<time::OffsetDateTime> next_trip_times(const Week<std::vector<std::string>>& week,
                                                  const time::OffsetDateTime& after, std::uint32_t count);

}  // namespace pelora::domain
