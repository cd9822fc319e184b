#pragma once
// Places that take turns week by week, and instants in Berlin local time.

#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"
#include "support/time/date.hpp"
#include "support/time/date_time.hpp"

namespace pelora::domain {

// Weeks run Monday to Sunday; the first member is on duty in the week of `reference`.
struct PlaceRota {
  std::vector<std::string> members;
  std::optional<time::Date> reference;

  // The member on duty in the week of the date; none for an incomplete rota.
  std::optional<std::string> place_on(time::Date date) const;
  bool operator==(const PlaceRota&) const = default;
};

// JSON: `members` left out when empty, `reference` ("YYYY-MM-DD") when absent.
const json::Record& json_record(json::Type<PlaceRota>);

// Why a rota is refused.
struct RotaError {
  enum class Kind : std::uint8_t { TooFewMembers = 0, DuplicateMember, NoReference };
  Kind kind;
  std::string member;  // DuplicateMember
  std::string message() const;
  bool operator==(const RotaError&) const = default;
};

// The first problem of a rota, or none when it is valid.
std::optional<RotaError> check_rota(const PlaceRota& rota);

// The Monday on or before the date.
time::Date monday_of(time::Date date);

// The same instant with the UTC offset Europe/Berlin has at that instant.
time::OffsetDateTime to_berlin_time(const time::OffsetDateTime& moment);
// The civil date of the instant in Europe/Berlin.
time::Date berlin_date(const time::OffsetDateTime& moment);

}  // namespace pelora::domain
