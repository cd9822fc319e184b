#include "domain/rota/place_rota.hpp"

#include <fmt/format.h>

#include "support/json/json.hpp"
#include "support/time/berlin.hpp"
#include "support/time/time_json.hpp"

namespace pelora::domain {

const json::Record& json_record(json::Type<PlaceRota>) {
  static constexpr json::Field fields[] = {
      json::field<&PlaceRota::members>("members").defaulted().skip_if_empty(),
      json::field<&PlaceRota::reference>("reference").skip_if_none(),
  };
  static constexpr json::Record record{"PlaceRota", fields};
  return record;
}

time::Date monday_of(time::Date date) {
  return date.add_days(-static_cast<std::int64_t>(date.weekday()));
}

std::optional<std::string> PlaceRota::place_on(time::Date date) const {
  if (!reference || members.size() < 2) return std::nullopt;
  std::int64_t days = monday_of(*reference).days_until(monday_of(date));
  std::int64_t weeks = days / 7;  // whole weeks: both are Mondays
  auto n = static_cast<std::int64_t>(members.size());
  std::int64_t i = weeks % n;
  if (i < 0) i += n;
  return members[static_cast<std::size_t>(i)];
}

std::string RotaError::message() const {
  switch (kind) {
    case Kind::TooFewMembers:
      return "a rota needs at least two places";
    case Kind::DuplicateMember:
      return fmt::format("place `{}` is twice in the rota", member);
    case Kind::NoReference:
      break;
  }
  return "a rota needs a reference week";
}

std::optional<RotaError> check_rota(const PlaceRota& rota) {
  if (rota.members.size() < 2) return RotaError{RotaError::Kind::TooFewMembers, {}};
  for (std::size_t i = 0; i < rota.members.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (rota.members[i] == rota.members[j]) return RotaError{RotaError::Kind::DuplicateMember, rota.members[i]};
    }
  }
  if (!rota.reference) return RotaError{RotaError::Kind::NoReference, {}};
  return std::nullopt;
}

time::OffsetDateTime to_berlin_time(const time::OffsetDateTime& moment) {
  return time::to_berlin(moment);
}

time::Date berlin_date(const time::OffsetDateTime& moment) {
  return time::berlin_date(moment);
}

}  // namespace pelora::domain
