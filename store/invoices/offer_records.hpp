#pragma once

// Offer rows read back into the offer record, and the lists of offers a
// person may see. An offer is not an invoice: it has tables of its own, and
// its lines have the shape of invoice lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/invoices/invoice_records.hpp"

namespace pelora::store::offers {

struct Offer {
  std::string id, company_id;
  std::optional<std::string> case_id;
  std::string number, status;
  time::Date valid_until;
  std::string recipient_name, recipient_address_extra, recipient_street, recipient_postcode, recipient_city,
      recipient_country, recipient_email;
  std::optional<std::string> customer_id;
  std::string intro_text, closing_text, currency;
  domain::Totals totals;
  std::optional<std::string> invoice_id, varies_from_id, sent_at;
  std::int64_t version = 1;
  std::string created_at, created_by;
  std::vector<invoices::InvoiceLine> lines;
  bool operator==(const Offer&) const = default;
};

// A mapped row with its date and totals still as text.
struct OfferRow {
  Offer offer;
  std::string valid_until;
  std::string totals_json;
};

// Parses the date and the totals; `Encoding` when one does not read.
Result<Offer> finish_row(OfferRow row);

// One offer with its lines; `UnknownOffer` with the id when there is none.
Result<Offer> load(Connection& c, std::string_view tenant_id, std::string_view id);
// The same behind the store's tenant guard.
Result<Offer> by_id(Store& store, std::string_view tenant, std::string_view id);

// The tenant's offers that satisfy the filter built from a person's sight,
// with their lines, in the filter's order. The filter's first parameter must
// be the tenant.
Result<std::vector<Offer>> visible(Store& store, std::string_view tenant, const invoices::Filter& filter);

}  // namespace pelora::store::offers
