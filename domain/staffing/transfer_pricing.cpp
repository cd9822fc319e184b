#include "domain/staffing/transfer_pricing.hpp"

namespace pelora::domain {

std::string TransferPricingError::message() const {
  switch (kind) {
    case Kind::NoProduct:
      return "transfer rules need a product";
    case Kind::NegativePrice:
      return "a price is negative";
    case Kind::ZonesNotAscending:
      return "the zones do not ascend by km";
    case Kind::PerKmWithoutZone:
      return "a price per further km needs a zone";
    case Kind::PlaceTwice:
      return "place `" + location_id + "` has two prices";
  }
  return {};
}

std::optional<TransferPrice> TransferPricing::price(const std::optional<std::string>& pickup_place,
                                                    std::optional<std::uint32_t> distance_km,
                                                    std::optional<std::int64_t> product_price) const {
  using S = TransferPrice::Source;
  if (pickup_place)
    for (const auto& p : places)
      if (p.location_id == *pickup_place) return TransferPrice{p.price_cents, S::FromPlace};
  if (distance_km) {
    for (const auto& z : zones)
      if (z.up_to_km >= *distance_km) return TransferPrice{z.price_cents, S::FromZone, z.up_to_km};
    if (!zones.empty() && per_km_cents) {
      const auto& last = zones.back();
      std::uint32_t further = *distance_km - last.up_to_km;
      std::int64_t extra = 0, total = 0;
      if (__builtin_mul_overflow(static_cast<std::int64_t>(further), *per_km_cents, &extra) ||
          __builtin_add_overflow(last.price_cents, extra, &total))
        return std::nullopt;
      return TransferPrice{total, S::FromZonePlusKm, last.up_to_km, further};
    }
  }
  if (fixed_cents) return TransferPrice{*fixed_cents, S::FromFixed};
  if (product_price) return TransferPrice{*product_price, S::FromProduct};
  return std::nullopt;
}

std::optional<TransferPricingError> TransferPricing::check() const {
  using K = TransferPricingError::Kind;
  if (!product_id || product_id->empty()) return TransferPricingError{K::NoProduct, {}};
  bool negative = (per_km_cents && *per_km_cents < 0) || (fixed_cents && *fixed_cents < 0);
  for (const auto& p : places) negative = negative || p.price_cents < 0;
  for (const auto& z : zones) negative = negative || z.price_cents < 0;
  if (negative) return TransferPricingError{K::NegativePrice, {}};
  for (std::size_t i = 1; i < zones.size(); ++i)
    if (zones[i].up_to_km < zones[i - 1].up_to_km) return TransferPricingError{K::ZonesNotAscending, {}};
  if (per_km_cents && zones.empty()) return TransferPricingError{K::PerKmWithoutZone, {}};
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (places[j].location_id == places[i].location_id) return TransferPricingError{K::PlaceTwice, places[i].location_id};
  return std::nullopt;
}

}  // namespace pelora::domain
