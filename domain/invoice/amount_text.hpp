#pragma once
// Money and VAT rates as the texts letters, invoices and lists show, in the
// conventions of Germany and Switzerland; map positions checked, rounded and
// written as key texts; a road distance and driving time estimate.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace pelora::domain {

// "1.234,50 €", "CHF 1’234.50", "1.234,50 USD".
std::string amount_with_currency(std::int64_t cents, std::string_view currency);
inline std::string format_amount(std::int64_t cents, std::string_view currency) {
  return amount_with_currency(cents, currency);
}
// The number alone: "1’234.50" for CHF, "1.234,50" otherwise.
std::string amount_text(std::int64_t cents, std::string_view currency);
// Digits with the separator before every group of three ("1.234.567").
std::string group_thousands(std::int64_t whole, std::string_view separator);
std::string group_thousands_unsigned(std::uint64_t whole, std::string_view separator);
// "19 %", "7,7 %", "2,05 %".
std::string percent_text(std::uint32_t rate_bp);

struct GeoPoint {
  double latitude = 0;
  double longitude = 0;
  bool operator==(const GeoPoint&) const = default;
};

struct InvalidPosition {
  std::string_view message() const { return "Ungültige Lage."; }
};

// A finite position within ±90/±180, rounded to six decimals.
std::expected<GeoPoint, InvalidPosition> geo_point(double latitude, double longitude);

enum class PositionSource : std::uint8_t { Karte = 0, Adresse = 1, Hand = 2 };

struct MapPosition {
  GeoPoint point;
  PositionSource source;
  bool operator==(const MapPosition&) const = default;
};

std::optional<MapPosition> map_position(std::optional<double> latitude, std::optional<double> longitude,
                                        std::string_view source);

// "52.5200,13.4050": each number to four decimals, half away from zero.
std::string position_key(double latitude, double longitude);

struct TravelEstimate {
  std::uint32_t minutes = 0;
  std::uint32_t metres = 0;
  bool operator==(const TravelEstimate&) const = default;
};

// Straight distance × 1.3 at 50 km/h plus 5 minutes; below 200 m nothing.
TravelEstimate travel_estimate(double lat1, double lon1, double lat2, double lon2);

}  // namespace pelora::domain
