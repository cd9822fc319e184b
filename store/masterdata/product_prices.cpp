#include "store/masterdata/product_prices.hpp"

#include "store/db/column_table.hpp"
#include "support/json/json.hpp"

namespace pelora::store {

std::string write_payer_prices(const std::vector<domain::PayerPrice>& prices) { return json::to_text(prices); }

std::vector<domain::PayerPrice> payer_prices_of(std::string_view column) {
  auto read = json::from_text<std::vector<domain::PayerPrice>>(column);
  return read ? std::move(*read) : std::vector<domain::PayerPrice>{};
}

constexpr auto kPayerPricesRow = column_table(column<&ProductPayerPrices::product_id>("id"),
                                              column<&ProductPayerPrices::prices, payer_prices_of>("payer_prices"));

Result<std::vector<ProductPayerPrices>> payer_prices(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kPayerPricesRow.select("FROM products WHERE tenant_id = ?1 AND payer_prices != '[]' ORDER BY id"),
                    {tenant}, kPayerPricesRow);
}

}  // namespace pelora::store
