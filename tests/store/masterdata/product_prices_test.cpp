// Payer prices of products as stored and listed.
#include "store/masterdata/product_prices.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

using domain::PayerPrice;

TEST(PayerPrices, WrittenInFullAndReadWholeOrNotAtAll) {
  EXPECT_EQ(write_payer_prices({}), "[]");
  const std::vector<PayerPrice> prices{{"ordnungsamt", std::nullopt, -1250}, {"heim", "feuer", 90000}};
  const std::string text = write_payer_prices(prices);
  EXPECT_EQ(text, R"([{"payer_id":"ordnungsamt","funeral_kind":null,"price_cents":-1250},)"
                  R"({"payer_id":"heim","funeral_kind":"feuer","price_cents":90000}])");
  EXPECT_EQ(payer_prices_of(text), prices);
  EXPECT_EQ(payer_prices_of(R"([{"payer_id":"p","price_cents":5},["q",null,6],["r","erd",7]])"),
            (std::vector<PayerPrice>{{"p", std::nullopt, 5}, {"q", std::nullopt, 6}, {"r", "erd", 7}}));
  for (const char* bad : {R"([{"payer_id":"p"}])", R"([{"payer_id":"p","price_cents":1.5}])",
                          R"([{"payer_id":"p","price_cents":1,"price_cents":2}])", R"([["p"]])", "{}", ""})
    EXPECT_TRUE(payer_prices_of(bad).empty()) << bad;
}

TEST(PayerPrices, ListedPerProduct) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(24, true));
  ASSERT_TRUE(execute_script(
      db.c(),
      "INSERT INTO products (tenant_id, id, number, name, category_id, created_at, payer_prices) VALUES"
      " ('t1', 'a', '1', 'Sarg', 'k', 'x', '[{\"payer_id\":\"p\",\"price_cents\":5}]'),"
      " ('t1', 'b', '2', 'Urne', 'k', 'x', '[]'),"
      " ('t1', 'c', '3', 'Kreuz', 'k', 'x', '[{\"payer_id\":\"p\"}]');"));
  EXPECT_EQ(payer_prices(db.store(), "t1").value(),
            (std::vector<ProductPayerPrices>{{"a", {{"p", std::nullopt, 5}}}, {"c", {}}}));
}

}  // namespace
}  // namespace pelora::store
