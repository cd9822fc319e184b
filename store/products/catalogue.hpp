#pragma once

// Reads of the catalogue: product categories, products with their photos and
// stock figures, and suppliers. All of it is master data that is retired, not
// deleted, and the retired rows are read too. Lists of firms read leniently:
// one that does not read is every firm.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/country/country_profile.hpp"
#include "store/db/store.hpp"

namespace pelora::store::products {

struct Category {
  std::string id, key, name;
  bool active = true;
  std::string line_kind;
  std::vector<std::string> company_ids;  // empty: every firm
  bool operator==(const Category&) const = default;
};

struct Product {
  std::string id, number, name, category_id;
  std::optional<std::int64_t> price_cents;
  std::optional<std::string> photo_sha256;
  bool active = true;
  std::optional<std::string> thumb_sha256;
  domain::VatClass vat_class = domain::VatClass::Normal;
  std::optional<std::string> supplier_id;
  std::string supplier_article;
  std::vector<std::string> company_ids;
  std::string currency;
  bool stock_tracked = false;
  std::int64_t stock_booked = 0;
  std::optional<std::int64_t> reorder_point, min_stock, order_quantity;
  bool operator==(const Product&) const = default;
};

struct StockProduct {
  std::string id, name;
  bool active = true;
  std::int64_t stock_booked = 0;
  std::optional<std::int64_t> reorder_point, order_quantity;
  std::optional<std::string> supplier_id;
  std::string supplier_article;
  bool operator==(const StockProduct&) const = default;
};

struct Supplier {
  std::string id, name, customer_number, contact_name, phone, email, street, postcode, city, note;
  bool active = true;
  std::vector<std::string> company_ids;
  std::string country;
  bool operator==(const Supplier&) const = default;
};

// Every category in creation order (by id).
Result<std::vector<Category>> categories(Store& store, std::string_view tenant);
// Every product by category, then article number regardless of letter case.
// A tax class other than the four known ones fails the whole list.
Result<std::vector<Product>> all(Store& store, std::string_view tenant);
// The products whose stock is kept, by id.
Result<std::vector<StockProduct>> stock_products(Store& store, std::string_view tenant);
// The currency of a product's prices; absent for an unknown product.
Result<std::optional<std::string>> currency(Store& store, std::string_view tenant, std::string_view product_id);
// The bytes of a stored product photo or thumbnail.
Result<std::optional<Bytes>> photo(Store& store, std::string_view tenant, std::string_view sha256);
// Every supplier by name regardless of letter case, then id.
Result<std::vector<Supplier>> suppliers(Store& store, std::string_view tenant);

}  // namespace pelora::store::products
