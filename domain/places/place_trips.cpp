#include "domain/places/place_trips.hpp"

#include <algorithm>

#include "domain/json/json_fields.hpp"
#include "domain/places/place_rules.hpp"
#include "support/time/berlin.hpp"

namespace pelora::domain {

const json::Record& json_record(json::Type<PlaceTrips>) {
  static constexpr json::Field fields[] = {
      json::field<&PlaceTrips::week>("week").defaulted(),
      json::field<&PlaceTrips::vehicle_id>("vehicle_id").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"PlaceTrips", fields};
  return record;
}

std::vector<time::OffsetDateTime> next_trip_times(const Week<std::vector<std::string>>& week,
                                                  const time::OffsetDateTime& after, std::uint32_t count) {
  std::vector<time::OffsetDateTime> out;
  if (std::all_of(week.begin(), week.end(), [](const auto& day) { return day.empty(); })) return out;
  const time::Instant from = after.instant();
  time::Date day = time::to_berlin(after).local.date;
  const std::uint64_t days = 7 * std::uint64_t{count} + 1;
  for (std::uint64_t i = 0; i < days; ++i, day = day.next_day()) {
    if (!day.in_text_range()) break;
    std::vector<std::uint32_t> minutes;
    for (const auto& text : week[static_cast<std::size_t>(day.weekday())])
      if (auto m = clock_minutes(text)) minutes.push_back(*m);
    std::sort(minutes.begin(), minutes.end());
    for (std::uint32_t m : minutes) {
      time::DateTime local{day, time::TimeOfDay(static_cast<int>(m / 60), static_cast<int>(m % 60))};
      time::Instant instant = time::berlin_instant(local, time::LocalChoice::offset_before);
      if (instant < from) continue;
      if (std::any_of(out.begin(), out.end(), [&](const auto& t) { return t.instant() == instant; })) continue;
      out.push_back(time::to_berlin(instant));
      if (out.size() == count) return out;
    }
  }
  return out;
}

}  // namespace pelora::domain
