#include "store/invoices/offer_records.hpp"

#include <fmt/format.h>

#include "store/codec/column_errors.hpp"
#include "store/db/column_table.hpp"
#include "store/db/tenant_guard.hpp"
#include "support/json/json.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store::offers {

namespace {

constexpr auto kOfferRow = column_table(
    column<nested<&OfferRow::offer, &Offer::id>>("id"),
    column<nested<&OfferRow::offer, &Offer::company_id>>("company_id"),
    column<nested<&OfferRow::offer, &Offer::case_id>>("case_id"),
    column<nested<&OfferRow::offer, &Offer::number>>("number"),
    column<nested<&OfferRow::offer, &Offer::status>>("status"), column<&OfferRow::valid_until>("valid_until"),
    column<nested<&OfferRow::offer, &Offer::recipient_name>>("recipient_name"),
    column<nested<&OfferRow::offer, &Offer::recipient_address_extra>>("recipient_address_extra"),
    column<nested<&OfferRow::offer, &Offer::recipient_street>>("recipient_street"),
    column<nested<&OfferRow::offer, &Offer::recipient_postcode>>("recipient_postcode"),
    column<nested<&OfferRow::offer, &Offer::recipient_city>>("recipient_city"),
    column<nested<&OfferRow::offer, &Offer::recipient_country>>("recipient_country"),
    column<nested<&OfferRow::offer, &Offer::recipient_email>>("recipient_email"),
    column<nested<&OfferRow::offer, &Offer::customer_id>>("customer_id"),
    column<nested<&OfferRow::offer, &Offer::intro_text>>("intro_text"),
    column<nested<&OfferRow::offer, &Offer::closing_text>>("closing_text"),
    column<nested<&OfferRow::offer, &Offer::currency>>("currency"), column<&OfferRow::totals_json>("totals_json"),
    column<nested<&OfferRow::offer, &Offer::invoice_id>>("invoice_id"),
    column<nested<&OfferRow::offer, &Offer::varies_from_id>>("varies_from_id"),
    column<nested<&OfferRow::offer, &Offer::sent_at>>("sent_at"),
    column<nested<&OfferRow::offer, &Offer::version>>("version"),
    column<nested<&OfferRow::offer, &Offer::created_at>>("created_at"),
    column<nested<&OfferRow::offer, &Offer::created_by>>("created_by"));

}  // namespace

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
  auto row = query_optional_row(c, kOfferRow.select("FROM offers WHERE tenant_id = ?1 AND id = ?2"), {tenant_id, id},
                                kOfferRow);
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
  auto rows =
      query_rows(c, kOfferRow.select(fmt::format("FROM offers WHERE {} ORDER BY {}", bound.condition, bound.order)),
                 bound.params, [](const Row& r) -> Result<Offer> {
                   auto row = kOfferRow(r);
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
