#pragma once

// The catalogue as the server sends it in a pull page: product categories,
// suppliers and products.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/country/country_profile.hpp"
#include "domain/staffing/seat_request.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

struct ProductCategoryImage {
  std::string id;
  std::string key;
  std::string name;
  bool active = false;
  std::string line_kind = "goods";  // "goods", "service" or "outlay"
  std::string created_at;
  std::int64_t change_seq = 0;
  std::vector<std::string> company_ids;  // empty: every company
  bool operator==(const ProductCategoryImage&) const = default;
};

struct SupplierImage {
  std::string id;
  std::string name;
  std::string customer_number;  // the funeral home's own number there
  std::string contact_name;
  std::string phone;
  std::string email;
  std::string street;
  std::string postcode;
  std::string city;
  std::string note;
  bool active = false;
  std::string created_at;
  std::string updated_at;
  std::int64_t change_seq = 0;
  std::vector<std::string> company_ids;
  std::string country;  // empty or "Deutschland": Germany
  bool operator==(const SupplierImage&) const = default;
};

struct ProductImage {
  std::string id;
  std::string number;
  std::string name;
  std::string category_id;
  std::optional<std::int64_t> price_cents;
  std::optional<std::string> photo_sha256;
  std::optional<std::string> thumb_sha256;
  domain::VatClass vat_class = domain::VatClass::Normal;
  std::string currency = "EUR";
  std::optional<std::string> supplier_id;
  std::string supplier_article;
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  std::vector<std::string> company_ids;
  bool stock_tracked = false;
  std::int64_t stock_booked = 0;
  std::optional<std::int64_t> reorder_point;
  std::optional<std::int64_t> min_stock;
  std::optional<std::int64_t> order_quantity;
  std::vector<domain::PayerPrice> payer_prices;
  bool operator==(const ProductImage&) const = default;
};

const json::Record& json_record(json::Type<ProductCategoryImage>);
const json::Record& json_record(json::Type<SupplierImage>);
const json::Record& json_record(json::Type<ProductImage>);

}  // namespace pelora::sync
