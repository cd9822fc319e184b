#include "store/products/catalogue.hpp"

#include <fmt/format.h>

#include "store/codec/master_records.hpp"
#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"
#include "store/rows/file_checks.hpp"

namespace pelora::store::products {
namespace {

// A stored tax class outside the four is a column of the wrong type.
Result<domain::VatClass> vat_class_at(const Row& r, int i) {
  auto text = r.text(i);
  if (!text) return std::unexpected(std::move(text.error()));
  if (auto c = domain::vat_class_from_key(*text)) return *c;
  return std::unexpected(runner_error(SqliteFailure::Kind::WrongType,
                                      fmt::format("invalid column value '{}' at index: {}, name: vat_class "
                                                  "(wanted normal, reduced, reduced2 or exempt)",
                                                  *text, i)));
}

constexpr auto kCategoryRow =
    column_table(column<&Category::id>("id"), column<&Category::key>("key"), column<&Category::name>("name"),
                 column<&Category::active>("active"), column<&Category::line_kind>("line_kind"),
                 column<&Category::company_ids, text_list_of>("company_ids"));

constexpr auto kProductRow =
    column_table(column<&Product::id>("id"), column<&Product::number>("number"), column<&Product::name>("name"),
                 column<&Product::category_id>("category_id"), column<&Product::price_cents>("price_cents"),
                 column<&Product::photo_sha256>("photo_sha256"), column<&Product::active>("active"),
                 column<&Product::thumb_sha256>("thumb_sha256"), column<&Product::vat_class, vat_class_at>("vat_class"),
                 column<&Product::supplier_id>("supplier_id"), column<&Product::supplier_article>("supplier_article"),
                 column<&Product::company_ids, text_list_of>("company_ids"), column<&Product::currency>("currency"),
                 column<&Product::stock_tracked>("stock_tracked"), column<&Product::stock_booked>("stock_booked"),
                 column<&Product::reorder_point>("reorder_point"), column<&Product::min_stock>("min_stock"),
                 column<&Product::order_quantity>("order_quantity"));

constexpr auto kStockProductRow = column_table(
    column<&StockProduct::id>("id"), column<&StockProduct::name>("name"), column<&StockProduct::active>("active"),
    column<&StockProduct::stock_booked>("stock_booked"), column<&StockProduct::reorder_point>("reorder_point"),
    column<&StockProduct::order_quantity>("order_quantity"), column<&StockProduct::supplier_id>("supplier_id"),
    column<&StockProduct::supplier_article>("supplier_article"));

constexpr auto kSupplierRow = column_table(
    column<&Supplier::id>("id"), column<&Supplier::name>("name"), column<&Supplier::customer_number>("customer_number"),
    column<&Supplier::contact_name>("contact_name"), column<&Supplier::phone>("phone"),
    column<&Supplier::email>("email"), column<&Supplier::street>("street"), column<&Supplier::postcode>("postcode"),
    column<&Supplier::city>("city"), column<&Supplier::note>("note"), column<&Supplier::active>("active"),
    column<&Supplier::company_ids, text_list_of>("company_ids"), column<&Supplier::country>("country"));

}  // namespace

Result<std::vector<Category>> categories(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(), kCategoryRow.select("FROM product_categories WHERE tenant_id = ?1 ORDER BY id"),
                    {tenant}, kCategoryRow);
}

Result<std::vector<Product>> all(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(
      g->connection(),
      kProductRow.select("FROM products WHERE tenant_id = ?1 ORDER BY category_id, number COLLATE NOCASE"), {tenant},
      kProductRow);
}

Result<std::vector<StockProduct>> stock_products(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kStockProductRow.select("FROM products WHERE tenant_id = ?1 AND stock_tracked = 1 ORDER BY id"),
                    {tenant}, kStockProductRow);
}

Result<std::optional<std::string>> currency(Store& store, std::string_view tenant, std::string_view product_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(), "SELECT currency FROM products WHERE tenant_id = ?1 AND id = ?2",
                            {tenant, product_id}, col_text);
}

Result<std::optional<Bytes>> photo(Store& store, std::string_view tenant, std::string_view sha256) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return stored_blob(g->connection(), FileTable::ProductPhotos, tenant, sha256);
}

Result<std::vector<Supplier>> suppliers(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kSupplierRow.select("FROM suppliers WHERE tenant_id = ?1 ORDER BY name COLLATE NOCASE, id"),
                    {tenant}, kSupplierRow);
}

}  // namespace pelora::store::products
