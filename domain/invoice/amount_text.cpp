#include "domain/invoice/amount_text.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace pelora::domain {

namespace {

std::uint64_t magnitude(std::int64_t v) {
  return v < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

std::string number_text(std::int64_t cents, bool swiss) {
  std::string out = cents < 0 ? "-" : "";
  std::uint64_t abs = magnitude(cents);
  out += group_thousands_unsigned(abs / 100, swiss ? "\u2019" : ".");
  out += swiss ? "." : ",";
  out += fmt::format("{:02}", abs % 100);
  return out;
}

double round_half_away(double x) { return std::round(x); }  // std::round rounds half away from zero

}  // namespace

std::string group_thousands_unsigned(std::uint64_t whole, std::string_view separator) {
  std::string digits = fmt::format("{}", whole);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.append(separator);
    out += digits[i];
  }
  return out;
}

std::string group_thousands(std::int64_t whole, std::string_view separator) {
  std::string out = whole < 0 ? "-" : "";
  return out + group_thousands_unsigned(magnitude(whole), separator);
}

std::string amount_text(std::int64_t cents, std::string_view currency) {
  return number_text(cents, currency == "CHF");
}

std::string amount_with_currency(std::int64_t cents, std::string_view currency) {
  if (currency == "CHF") return "CHF " + number_text(cents, true);
  if (currency == "EUR") return number_text(cents, false) + " €";
  return number_text(cents, false) + " " + std::string(currency);
}

std::string percent_text(std::uint32_t rate_bp) {
  if (rate_bp % 100 == 0) return fmt::format("{} %", rate_bp / 100);
  std::string frac = fmt::format("{:02}", rate_bp % 100);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return fmt::format("{},{} %", rate_bp / 100, frac);
}

std::expected<GeoPoint, InvalidPosition> geo_point(double latitude, double longitude) {
  if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 90 ||
      std::fabs(longitude) > 180)
    return std::unexpected(InvalidPosition{});
  auto six = [](double x) {
    double r = round_half_away(x * 1000000.0) / 1000000.0;
    return r == 0 ? 0.0 : r;  // no negative zero
  };
  return GeoPoint{six(latitude), six(longitude)};
}

std::optional<MapPosition> map_position(std::optional<double> latitude, std::optional<double> longitude,
                                        std::string_view source) {
  if (!latitude || !longitude) return std::nullopt;
  PositionSource s;
  if (source == "karte")
    s = PositionSource::Karte;
  else if (source == "adresse")
    s = PositionSource::Adresse;
  else if (source == "hand")
    s = PositionSource::Hand;
  else
    return std::nullopt;
  auto p = geo_point(*latitude, *longitude);
  if (!p) return std::nullopt;
  return MapPosition{*p, s};
}

std::string position_key(double latitude, double longitude) {
  auto part = [](double x) {
    std::int64_t v = 0;
    if (!std::isnan(x)) {
      double r = round_half_away(x * 10000.0);
      if (r >= 9223372036854775807.0)
        v = std::numeric_limits<std::int64_t>::max();
      else if (r <= -9223372036854775808.0)
        v = std::numeric_limits<std::int64_t>::min();
      else
        v = static_cast<std::int64_t>(r);
    }
    std::uint64_t a = magnitude(v);
    return fmt::format("{}{}.{:04}", v < 0 ? "-" : "", a / 10000, a % 10000);
  };
  return part(latitude) + "," + part(longitude);
}

TravelEstimate travel_estimate(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRad = 0.017453292519943295;
  double p1 = lat1 * kRad, p2 = lat2 * kRad, l1 = lon1 * kRad, l2 = lon2 * kRad;
  double s1 = std::sin((p2 - p1) / 2), s2 = std::sin((l2 - l1) / 2);
  double h = s1 * s1 + std::cos(p1) * std::cos(p2) * s2 * s2;
  double d = 12742.0 * std::asin(std::min(1.0, std::sqrt(h))) * 1000.0;
  if (!(d >= 200.0)) return {};
  double road = d * 1.3;
  auto clamp = [](double x) -> std::uint32_t {
    if (!(x > 0)) return 0;
    if (x >= 4294967295.0) return 4294967295u;
    return static_cast<std::uint32_t>(x);
  };
  double minutes = std::ceil(road / 1000.0 / 50.0 * 60.0 + 5.0 - 0.000001);
  return TravelEstimate{clamp(minutes), clamp(round_half_away(road))};
}

}  // namespace pelora::domain
