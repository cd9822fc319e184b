#pragma once
// Pricing the transfer of the deceased: a price per pickup place, prices by
// distance zone, a price per further kilometre, a fixed price, and the
// transfer product's price when nothing else applies.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::domain {

struct PlacePrice {
  std::string location_id;
  std::int64_t price_cents = 0;
  bool operator==(const PlacePrice&) const = default;
};

struct DistanceZone {
  std::uint32_t up_to_km = 0;
  std::int64_t price_cents = 0;
  bool operator==(const DistanceZone&) const = default;
};

struct TransferPrice {
  enum class Source { FromPlace, FromZone, FromZonePlusKm, FromFixed, FromProduct };
  std::int64_t price_cents = 0;
  Source source = Source::FromFixed;
  std::uint32_t up_to_km = 0;     // FromZone, FromZonePlusKm
  std::uint32_t further_km = 0;   // FromZonePlusKm
  bool operator==(const TransferPrice&) const = default;
};

struct TransferPricingError {
  enum class Kind { NoProduct, NegativePrice, ZonesNotAscending, PerKmWithoutZone, PlaceTwice };
  Kind kind;
  std::string location_id;
  std::string message() const;
  bool operator==(const TransferPricingError&) const = default;
};

struct TransferPricing {
  std::optional<std::string> product_id;
  std::vector<PlacePrice> places;
  std::vector<DistanceZone> zones;
  std::optional<std::int64_t> per_km_cents;
  std::optional<std::int64_t> fixed_cents;
  bool operator==(const TransferPricing&) const = default;

  // First match wins: place, zone (or last zone plus kilometres), fixed, product.
  std::optional<TransferPrice> price(const std::optional<std::string>& pickup_place,
                                     std::optional<std::uint32_t> distance_km,
                                     std::optional<std::int64_t> product_price) const;
  // The record as it may be stored; zones of equal `up_to_km` count as ascending.
  std::optional<TransferPricingError> check() const;
};

// Absent values and empty lists are left out: a record without rules is {}.
const json::Record& json_record(json::Type<PlacePrice>);
const json::Record& json_record(json::Type<DistanceZone>);
const json::Record& json_record(json::Type<TransferPricing>);

}  // namespace pelora::domain
