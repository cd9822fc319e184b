#include "store/masterdata/product_prices.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

std::string write_payer_prices(const std::vector<domain::PayerPrice>& prices) { return json::to_text(prices); }

std::vector<domain::PayerPrice> payer_prices_of(std::string_view column) {
  auto read = json::from_text<std::vector<domain::PayerPrice>>(column);
  return read ? std::move(*read) : std::vector<domain::PayerPrice>{};
}

Result<std::vector<ProductPayerPrices>> payer_prices(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT id, payer_prices FROM products WHERE tenant_id = ?1 AND payer_prices != '[]' ORDER BY id",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      ProductPayerPrices p{k.text(0), {}};
                      p.prices = payer_prices_of(k.text(1));
                      return k.done(std::move(p));
                    });
}

}  // namespace pelora::store
