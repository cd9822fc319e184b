#include "store/invoices/offer_records.hpp"

#include <fmt/format.h>

#include "store/codec/column_errors.hpp"
#include "store/db/tenant_guard.hpp"
#include "support/json/json.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store::offers {

const std::string_view kOfferColumns =
    "id, company_id, case_id, number, status, valid_until, recipient_name, recipient_address_extra, "
    "recipient_street, recipient_postcode, recipient_city, recipient_country, recipient_email, customer_id, "
    "intro_text, closing_text, currency, totals_json, invoice_id, varies_from_id, sent_at, version, created_at, "
    "created_by";

Result<OfferRow> map_row(const Row& r) {
  Columns k(r);
  OfferRow row;
  Offer& o = row.offer;
  o.id = k.text(0);
  o.company_id = k.text(1);
  o.case_id = k.optional_text(2);
  o.number = k.text(3);
  o.status = k.text(4);
  row.valid_until = k.text(5);
  o.recipient_name = k.text(6);
  o.recipient_address_extra = k.text(7);
  o.recipient_street = k.text(8);
  o.recipient_postcode = k.text(9);
  o.recipient_city = k.text(10);
  o.recipient_country = k.text(11);
  o.recipient_email = k.text(12);
  o.customer_id = k.optional_text(13);
  o.intro_text = k.text(14);
  o.closing_text = k.text(15);
  o.currency = k.text(16);
  row.totals_json = k.text(17);
  o.invoice_id = k.optional_text(18);
  o.varies_from_id = k.optional_text(19);
  o.sent_at = k.optional_text(20);
  o.version = k.integer(21);
  o.created_at = k.text(22);
  o.created_by = k.text(23);
  return k.done(std::move(row));
}

Result<Offer> finish_row(OfferRow row) {
  auto valid = time::parse_date(row.valid_until);
  if (!valid) return std::unexpected(Error::encoding(valid.error().message));
  row.offer.valid_until = *valid;
  auto totals = json::from_text<domain::Totals>(row.totals_json);
  if (!totals) return std::unexpected(encoding_error(totals.error()));
  row.offer.totals = std::move(*totals);
  return std::move(row.offer);
}

Result<Offer> load(Connection& c, std::string_view tenant_id, std::string_view id) {
  auto row = query_optional_row(c, fmt::format("SELECT {} FROM offers WHERE tenant_id = ?1 AND id = ?2", kOfferColumns),
                                {tenant_id, id}, map_row);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownOffer>(std::string(id)));
  auto offer = finish_row(std::move(**row));
  if (!offer) return std::unexpected(std::move(offer.error()));
  auto lines =
      invoices::lines_where(c, invoices::LineTable::offers, {"tenant_id = ?1 AND id = ?2", {tenant_id, id}, "rowid"});
  if (!lines) return std::unexpected(std::move(lines.error()));
  if (auto it = lines->find(offer->id); it != lines->end()) offer->lines = std::move(it->second);
  return offer;
}

Result<Offer> by_id(Store& store, std::string_view tenant, std::string_view id) {
  return guarded(store, tenant, [&](Connection& c) { return load(c, tenant, id); });
}

Result<std::vector<Offer>> visible(Store& store, std::string_view tenant, const invoices::Filter& filter) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto b = invoices::bound_to_tenant(tenant, filter);
  if (!b) return std::unexpected(std::move(b.error()));
  const invoices::Filter& bound = *b;
  Connection& c = g->connection();
  auto lines = invoices::lines_where(c, invoices::LineTable::offers, bound);
  if (!lines) return std::unexpected(std::move(lines.error()));
  auto rows = query_rows(
      c, fmt::format("SELECT {} FROM offers WHERE {} ORDER BY {}", kOfferColumns, bound.condition, bound.order),
      bound.params, [](const Row& r) -> Result<Offer> {
        auto row = map_row(r);
        if (!row) return std::unexpected(std::move(row.error()));
        return finish_row(std::move(*row));
      });
  if (!rows) return std::unexpected(std::move(rows.error()));
  for (Offer& o : *rows) {
    if (auto it = lines->find(o.id); it != lines->end()) o.lines = std::move(it->second);
  }
  return rows;
}

}  // namespace pelora::store::offers
