#pragma once
// The buying-in costs of a catalogue product and its prices for particular payers, as
// texts the interface shows; the server parses them.
#include <optional>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

struct ProductCostsArgs {
  std::optional<std::string> purchase_price;
  std::optional<std::string> landed_cost;  // once delivered
  bool operator==(const ProductCostsArgs&) const = default;
};

struct PayerPriceView {
  std::string payer_id;
  std::optional<std::string> funeral_kind;
  std::string price;
  bool operator==(const PayerPriceView&) const = default;
};

const json::Record& json_record(json::Type<ProductCostsArgs>);
const json::Record& json_record(json::Type<PayerPriceView>);

}  // namespace pelora::desktop
