#include "store/products/catalogue.hpp"

#include <fmt/format.h>

#include "store/codec/master_records.hpp"
#include "store/codec/text_list.hpp"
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

}  // namespace

Result<std::vector<Category>> categories(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT id, key, name, active, line_kind, company_ids FROM product_categories "
                    "WHERE tenant_id = ?1 ORDER BY id",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      Category c{k.text(0), k.text(1), k.text(2), k.flag(3), k.text(4), text_list_of(k.text(5))};
                      return k.done(std::move(c));
                    });
}

Result<std::vector<Product>> all(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT id, number, name, category_id, price_cents, photo_sha256, active, thumb_sha256, "
                    "vat_class, supplier_id, supplier_article, company_ids, currency, stock_tracked, stock_booked, "
                    "reorder_point, min_stock, order_quantity FROM products WHERE tenant_id = ?1 "
                    "ORDER BY category_id, number COLLATE NOCASE",
                    {tenant}, [](const Row& r) -> Result<Product> {
                      Columns k(r);
                      Product p;
                      p.id = k.text(0);
                      p.number = k.text(1);
                      p.name = k.text(2);
                      p.category_id = k.text(3);
                      p.price_cents = k.optional_integer(4);
                      p.photo_sha256 = k.optional_text(5);
                      p.active = k.flag(6);
                      p.thumb_sha256 = k.optional_text(7);
                      if (k.error()) return std::unexpected(*k.error());
                      auto vat = vat_class_at(r, 8);
                      if (!vat) return std::unexpected(std::move(vat.error()));
                      p.vat_class = *vat;
                      p.supplier_id = k.optional_text(9);
                      p.supplier_article = k.text(10);
                      p.company_ids = text_list_of(k.text(11));
                      p.currency = k.text(12);
                      p.stock_tracked = k.flag(13);
                      p.stock_booked = k.integer(14);
                      p.reorder_point = k.optional_integer(15);
                      p.min_stock = k.optional_integer(16);
                      p.order_quantity = k.optional_integer(17);
                      return k.done(std::move(p));
                    });
}

Result<std::vector<StockProduct>> stock_products(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(
      g->connection(),
      "SELECT id, name, active, stock_booked, reorder_point, order_quantity, supplier_id, "
      "supplier_article FROM products WHERE tenant_id = ?1 AND stock_tracked = 1 ORDER BY id",
      {tenant}, [](const Row& r) {
        Columns k(r);
        StockProduct p{
            k.text(0),          k.text(1), k.flag(2), k.integer(3), k.optional_integer(4), k.optional_integer(5),
            k.optional_text(6), k.text(7)};
        return k.done(std::move(p));
      });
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
                    "SELECT id, name, customer_number, contact_name, phone, email, street, postcode, city, note, "
                    "active, company_ids, country FROM suppliers WHERE tenant_id = ?1 "
                    "ORDER BY name COLLATE NOCASE, id",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      Supplier s{k.text(0), k.text(1), k.text(2), k.text(3), k.text(4),  k.text(5),
                                 k.text(6), k.text(7), k.text(8), k.text(9), k.flag(10), text_list_of(k.text(11)),
                                 k.text(12)};
                      return k.done(std::move(s));
                    });
}

}  // namespace pelora::store::products
