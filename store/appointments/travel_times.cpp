#include "store/appointments/travel_times.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "store/db/column_table.hpp"

namespace pelora::store {
namespace {

std::string coordinate(double v) {
  double scaled = std::isnan(v) ? 0.0 : std::round(v * 10000.0);
  constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max());
  constexpr double kMin = static_cast<double>(std::numeric_limits<std::int64_t>::min());
  std::int64_t n = scaled >= kMax   ? std::numeric_limits<std::int64_t>::max()
                   : scaled <= kMin ? std::numeric_limits<std::int64_t>::min()
                                    : static_cast<std::int64_t>(scaled);
  const bool negative = n < 0;
  const std::uint64_t abs = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  return fmt::format("{}{}.{:04}", negative ? "-" : "", abs / 10000, abs % 10000);
}

std::uint32_t clamp_u32(double v) {
  if (!(v > 0)) return 0;
  if (v >= 4294967295.0) return 4294967295u;
  return static_cast<std::uint32_t>(v);
}

}  // namespace

std::string position_key(double latitude, double longitude) {
  return coordinate(latitude) + "," + coordinate(longitude);
}

TravelTime estimate_travel(Position from, Position to) {
  constexpr double kRad = std::numbers::pi / 180.0;
  const double lat1 = from.latitude * kRad;
  const double lat2 = to.latitude * kRad;
  const double dlat = (to.latitude - from.latitude) * kRad;
  const double dlon = (to.longitude - from.longitude) * kRad;
  const double h = std::pow(std::sin(dlat / 2), 2) + std::cos(lat1) * std::cos(lat2) * std::pow(std::sin(dlon / 2), 2);
  const double distance = std::asin(std::min(std::sqrt(h), 1.0)) * 12742.0 * 1000.0;
  if (distance < 200.0) return {0, 0, true};
  const double road = 1.3 * distance;
  return {clamp_u32(std::ceil(road / 1000.0 / 50.0 * 60.0 + 5.0 - 0.000001)), clamp_u32(std::round(road)), true};
}

// A stored time is never an estimate.
constexpr auto kTravelTimeRow =
    column_table(column<&TravelTime::minutes>("minutes"), column<&TravelTime::meters>("meters"));

Result<TravelTime> travel_time(Store& store, std::string_view tenant, Position from, Position to) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  const std::string a = position_key(from.latitude, from.longitude);
  const std::string b = position_key(to.latitude, to.longitude);
  auto stored = [&](const std::string& first, const std::string& second) {
    return query_optional_row(
        g->connection(),
        kTravelTimeRow.select("FROM travel_times WHERE tenant_id = ?1 AND from_key = ?2 AND to_key = ?3"),
        {tenant, first, second}, kTravelTimeRow);
  };
  for (const auto& [first, second] : {std::pair{a, b}, std::pair{b, a}}) {
    auto row = stored(first, second);
    if (!row) return std::unexpected(std::move(row.error()));
    if (*row) return **row;
  }
  return estimate_travel(from, to);
}

}  // namespace pelora::store
