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

// The fridge label sheet of a case: a name, a state and label/value rows.
struct CoolingRow {
  std::string label;
  std::string value;
  bool operator==(const CoolingRow&) const = default;
};
struct CoolingSheet {
  std::string name;
  std::string state;
  std::vector<CoolingRow> rows;
  bool operator==(const CoolingSheet&) const = default;
};

// What the cooling overview may show of a masked case (masked_marks.cooling_json).
struct CoolingView {
  std::optional<std::string> full_name;
  std::optional<std::string> branch_id;
  std::optional<std::string> place;
  std::optional<std::string> stored_at;
  std::optional<std::string> destination;
  std::string status;
  std::optional<std::string> lock;
  bool urgent = false;
  std::optional<std::string> urgent_at;
  std::string carrier;
  std::optional<std::string> branch_short;
  std::optional<CoolingSheet> sheet;
  bool operator==(const CoolingView&) const = default;
};

}  // namespace pelora::store
