#include "store/products/catalogue.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(db_.open(15, true)); }
  Store& store() { return db_.store(); }
  void run(std::string_view sql) { ASSERT_TRUE(db_.run(sql)); }
  testing::TempStore db_;
};

TEST_F(Catalogue, CategoriesInCreationOrder) {
  run("INSERT INTO product_categories (tenant_id, id, key, name, active, line_kind, company_ids, created_at) VALUES "
      "('t1', '02', 'urnen', 'Urnen', 0, 'goods', '[\"f1\"]', 'x'), "
      "('t1', '01', 'leistungen', 'Leistungen', 1, 'service', 'kaputt', 'x')");
  EXPECT_EQ(products::categories(store(), "t1").value(),
            (std::vector<products::Category>{{"01", "leistungen", "Leistungen", true, "service", {}},
                                             {"02", "urnen", "Urnen", false, "goods", {"f1"}}}));
  EXPECT_FALSE(execute(db_.c(),
                       "INSERT INTO product_categories (tenant_id, id, key, name, created_at) "
                       "VALUES ('t1', '03', 'urnen2', 'URNEN', 'x')"));
  EXPECT_FALSE(products::categories(store(), "t2"));
}

TEST_F(Catalogue, ProductsStockCurrencyAndPhotos) {
  run("INSERT INTO products (tenant_id, id, number, name, category_id, price_cents, photo_sha256, thumb_sha256, "
      "active, vat_class, supplier_id, supplier_article, company_ids, currency, stock_tracked, stock_booked, "
      "reorder_point, min_stock, order_quantity, created_at) VALUES "
      "('t1', 'p1', 'b-2', 'Eichensarg', 'k1', 129900, 'h1', 't1', 1, 'normal', 's1', 'EI-9', '{\"f1\":1}', 'EUR', "
      "1, 4, 2, 1, 5, 'x'), "
      "('t1', 'p2', 'A-10', 'Urne', 'k1', NULL, NULL, NULL, 0, 'reduced2', NULL, '', '[\"f1\"]', 'CHF', 0, 0, "
      "NULL, NULL, NULL, 'x'), "
      "('t1', 'p3', '010', 'Überführung', 'k0', 5000, NULL, NULL, 1, 'exempt', NULL, '', '[]', 'EUR', 1, -1, "
      "NULL, NULL, NULL, 'x'), "
      "('t1', 'p4', '10', 'Trauerfeier', 'k0', 0, NULL, NULL, 1, 'reduced', NULL, '', '[]', 'EUR', 0, 0, "
      "NULL, NULL, NULL, 'x');"
      "INSERT INTO product_photos (tenant_id, sha256, bytes) VALUES ('t1', 'h1', x'ffd8ff');");
  auto all = products::all(store(), "t1").value();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].id, "p3");
  EXPECT_EQ(all[1].id, "p4");
  EXPECT_EQ(all[2].id, "p2");
  EXPECT_EQ(all[2].vat_class, domain::VatClass::Reduced2);
  EXPECT_EQ(all[2].price_cents, std::nullopt);
  EXPECT_EQ(all[3].company_ids, std::vector<std::string>{});
  EXPECT_EQ(all[3].photo_sha256, std::optional<std::string>("h1"));
  EXPECT_EQ(all[3].order_quantity, std::optional<std::int64_t>(5));

  EXPECT_EQ(products::stock_products(store(), "t1").value(),
            (std::vector<products::StockProduct>{
                {"p1", "Eichensarg", true, 4, 2, 5, "s1", "EI-9"},
                {"p3", "Überführung", true, -1, std::nullopt, std::nullopt, std::nullopt, ""}}));
  EXPECT_EQ(products::currency(store(), "t1", "p2").value(), std::optional<std::string>("CHF"));
  EXPECT_EQ(products::currency(store(), "t1", "p9").value(), std::nullopt);
  EXPECT_EQ(products::photo(store(), "t1", "h1").value(), std::optional<Bytes>(Bytes{0xff, 0xd8, 0xff}));
  EXPECT_EQ(products::photo(store(), "t1", "h2").value(), std::nullopt);

  // Article numbers are unique regardless of letter case, not of leading zeros.
  EXPECT_FALSE(execute(db_.c(),
                       "INSERT INTO products (tenant_id, id, number, name, category_id, created_at) "
                       "VALUES ('t1', 'p5', 'a-10', 'x', 'k1', 'x')"));
  // A tax class outside the four fails the whole list as a wrong column.
  run("PRAGMA ignore_check_constraints = ON; UPDATE products SET vat_class = 'Normal' WHERE id = 'p4';"
      "PRAGMA ignore_check_constraints = OFF;");
  auto bad = products::all(store(), "t1");
  ASSERT_FALSE(bad);
  ASSERT_TRUE(bad.error().sqlite_failure());
  EXPECT_EQ(bad.error().sqlite_failure()->kind, SqliteFailure::Kind::WrongType);
  EXPECT_FALSE(products::all(store(), "t2"));
}

TEST_F(Catalogue, SuppliersByNameWithRetiredOnes) {
  run("INSERT INTO suppliers (tenant_id, id, name, customer_number, email, active, company_ids, country, "
      "created_at, updated_at) VALUES "
      "('t1', 's2', 'zeller Särge', 'K-1', 'info@zeller.de', 0, '[\"f1\"]', 'Österreich', 'x', 'x'), "
      "('t1', 's1', 'Abt Urnen', '', '', 1, '1', '', 'x', 'x')");
  auto all = products::suppliers(store(), "t1").value();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].id, "s1");
  EXPECT_TRUE(all[0].company_ids.empty());
  EXPECT_EQ(all[1],
            (products::Supplier{
                "s2", "zeller Särge", "K-1", "", "", "info@zeller.de", "", "", "", "", false, {"f1"}, "Österreich"}));
  EXPECT_FALSE(products::suppliers(store(), "t2"));
}

}  // namespace
}  // namespace pelora::store
