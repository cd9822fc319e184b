#pragma once
// The prices of products for particular payers (products.payer_prices), as
// the server sends them with the products.
#include <string>
#include <string_view>
#include <vector>

#include "domain/staffing/seat_request.hpp"
#include "store/db/store.hpp"

namespace pelora::store {

// Compact JSON array; "[]" when there are none.
std::string write_payer_prices(const std::vector<domain::PayerPrice>& prices);
// A text that does not read whole gives no prices.
std::vector<domain::PayerPrice> payer_prices_of(std::string_view column);

struct ProductPayerPrices {
  std::string product_id;
  std::vector<domain::PayerPrice> prices;
  bool operator==(const ProductPayerPrices&) const = default;
};
// The products that have payer prices of their own; a product whose list does
// not read is listed with none.
Result<std::vector<ProductPayerPrices>> payer_prices(Store& store, std::string_view tenant);

}  // namespace pelora::store
