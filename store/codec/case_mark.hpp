#pragma once
// The masked trace that a case or appointment the user may not see leaves in
// shared resources: the cooling place it occupies, or an appointment with its
// blocked time, staff, vehicles, rooms, position and trip.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "domain/invoice/amount_text.hpp"

namespace pelora::store {

struct TripMark {
  std::string place;
  bool coffins = false;
  bool operator==(const TripMark&) const = default;
};

namespace case_marks {
struct Kuehlplatz {
  std::string place;
  bool operator==(const Kuehlplatz&) const = default;
};
struct Termin {
  std::string at;
  std::optional<std::string> until;
  std::optional<std::string> blocked_from;
  std::optional<std::string> blocked_until;
  bool all_day = false;
  std::vector<std::string> staff;
  std::vector<std::string> vehicles;
  std::vector<std::string> rooms;
  std::optional<domain::GeoPoint> position;  // checked and rounded to six decimals
  std::optional<TripMark> trip;
  bool operator==(const Termin&) const = default;
};
}  // namespace case_marks

struct CaseMark : std::variant<case_marks::Kuehlplatz, case_marks::Termin> {
  using variant::variant;
  using Kuehlplatz = case_marks::Kuehlplatz;
  using Termin = case_marks::Termin;
};

}  // namespace pelora::store
