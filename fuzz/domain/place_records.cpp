// Reads arbitrary bytes as the JSON forms of place and chain records; what
// reads must write a text that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "domain/cremation/chain_rules.hpp"
#include "domain/json/json_fields.hpp"
#include "domain/places/place_rules.hpp"
#include "domain/places/place_trips.hpp"
#include "domain/staffing/transfer_pricing.hpp"

using namespace pelora;

template <class T>
void round_trip(std::string_view text) {
  auto v = json::from_text<T>(text);
  if (!v) return;
  auto again = json::from_text<T>(json::to_text(*v));
  if (!again || !(*again == *v)) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  round_trip<domain::CemeteryRules>(text);
  round_trip<domain::PlaceTimes>(text);
  round_trip<domain::PlaceTrips>(text);
  round_trip<domain::CrematoriumRules>(text);
  round_trip<domain::CremationChainSettings>(text);
  round_trip<domain::TransferPricing>(text);
  return 0;
}
