#pragma once

// The catalogue's online views: a product's stock bookings, the cases that
// took it, and its cost prices, as the server answers them.

#include <cstdint>
#include <optional>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::sync {

struct StockBookingView {
  std::string kind;
  std::int64_t delta = 0;
  std::optional<std::int64_t> counted;  // none: the booking records no count
  std::int64_t before_stock = 0;
  std::int64_t after_stock = 0;
  std::string note;
  std::string user_name;
  std::string at;
  bool operator==(const StockBookingView&) const = default;
};

struct StockCaseView {
  std::string case_id;
  std::optional<std::string> number;
  std::optional<std::string> name;
  bool operator==(const StockCaseView&) const = default;
};

// Every price comes as the text the server shows and as input text.
struct ProductCostsView {
  std::optional<std::string> purchase_price;
  std::optional<std::string> purchase_price_input;
  std::optional<std::string> landed_cost;
  std::optional<std::string> landed_cost_input;
  bool operator==(const ProductCostsView&) const = default;
};

const json::Record& json_record(json::Type<StockBookingView>);
const json::Record& json_record(json::Type<StockCaseView>);
const json::Record& json_record(json::Type<ProductCostsView>);

}  // namespace pelora::sync
