#pragma once

// Invoice rows read back into the invoice record, and the lists of invoices
// a person may see. Rows are read in two steps: the row mapping takes the
// columns as they stand (dates and JSON as their texts), and finishing the
// record parses them, so that a list can map first and parse afterwards.
// The lines of many invoices come with one statement per list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "domain/invoice/invoice_totals.hpp"
#include "store/codec/columns/invoice_print.hpp"
#include "store/codec/combined_invoice.hpp"
#include "store/invoices/invoice_payments.hpp"
#include "store/db/store.hpp"
#include "support/time/date.hpp"

namespace pelora::store::invoices {

struct InvoiceLine {
  domain::LineKind kind = domain::LineKind::Goods;
  std::optional<std::string> product_id;
  std::optional<std::string> number;
  std::string name;
  std::int64_t quantity_hundredths = 0;
  std::int64_t unit_price_cents = 0;
  std::uint32_t vat_rate_bp = 0;
  bool price_missing = false;
  std::string price_note;
  std::optional<CombinedInvoice> combined;  // a text that does not read is none
  bool operator==(const InvoiceLine&) const = default;
};
using LinesById = std::unordered_map<std::string, std::vector<InvoiceLine>>;

struct Invoice {
  std::string id;
  std::optional<std::string> case_id;
  std::string kind, status;
  std::optional<std::string> number;
  std::optional<time::Date> issued_at;
  time::Date service_date;
  std::string recipient_name, recipient_address_extra, recipient_street, recipient_postcode, recipient_city,
      recipient_email;
  std::optional<std::string> customer_id;
  std::string intro_text;
  domain::Totals totals;
  std::optional<std::string> cancels_id, cancelled_by_id, pdf_sha256, rendered_with, render_error, sent_at;
  std::int64_t version = 1;
  std::string created_at, created_by;
  std::optional<InvoicePrint> print;
  bool e_invoice = false;
  std::string buyer_reference;
  std::optional<std::string> xml;  // only when asked for
  bool has_xml = false;            // also when the text was left out
  std::string company_id, recipient_country, currency, payment_reference;
  bool deposit = false;
  std::vector<InvoiceLine> lines;
  // Read only when one invoice is loaded; lists leave both empty.
  std::vector<domain::Deduction> deductions;
  std::vector<invoice_payments::Payment> payments;
  bool operator==(const Invoice&) const = default;
};

// A mapped row: the record with its dates and JSON columns still as text.
struct InvoiceRow {
  Invoice invoice;
  std::optional<std::string> issued_at;
  std::string service_date;
  std::string totals_json;
  std::optional<std::string> print_json;
  std::string tenant_id;  // read only by the lists that ask for it
};

// Parses the dates and JSON columns; `Encoding` when one does not read.
Result<Invoice> finish_row(InvoiceRow row);

// A condition on a table's rows with its parameters. `?1` is always the
// tenant. The condition is built by the store's own code from the person's
// sight, never from input; every value is a bound parameter.
struct Filter {
  std::string condition;
  Params params;
  std::string order = "rowid";  // of the list itself, not of the lines
};

// The filter restricted to the tenant's rows. The sight of a person never
// reaches past the tenant: the first parameter must be the tenant itself,
// else `TenantMismatch`.
Result<Filter> bound_to_tenant(std::string_view tenant, const Filter& filter);

// The lines of the invoices (or offers) that satisfy the filter, grouped by
// invoice (or offer) in position order. An unknown
// line kind fails the read with `Encoding`.
enum class LineTable { invoices, offers };
Result<LinesById> lines_where(Connection& c, LineTable table, const Filter& filter);

using DeductionsById = std::unordered_map<std::string, std::vector<domain::Deduction>>;
// The deductions frozen into the invoices that satisfy the filter, grouped
// by invoice in position order. Totals that do not read fail with `Encoding`.
Result<DeductionsById> deductions_where(Connection& c, const Filter& filter);

// The issued deposit invoices of the draft's case, firm and currency that no
// issued final invoice deducts yet, by issue date and number (a shorter
// number first). A draft without a case deducts nothing.
Result<std::vector<domain::Deduction>> open_deposits(Connection& c, std::string_view tenant_id, const Invoice& draft);

// One invoice with its XML, lines, deductions and payments. A draft final
// invoice has its deductions worked out from the open deposit invoices; every
// other invoice has the stored ones. `UnknownInvoice` with the id when there
// is none; the first failure of any part fails the whole load.
Result<Invoice> load(Connection& c, std::string_view tenant_id, std::string_view id);
// The same behind the store's tenant guard.
Result<Invoice> by_id(Store& store, std::string_view tenant, std::string_view id);

struct VisibleInvoice {
  Invoice invoice;
  std::string tenant_id;
  bool operator==(const VisibleInvoice&) const = default;
};

// The tenant's invoices that satisfy the filter built from a person's sight,
// with their lines, in the filter's order. The filter's first parameter must be
// the tenant; the rows are also restricted to it. The XML text is read only
// when `with_xml` is set.
Result<std::vector<VisibleInvoice>> visible(Store& store, std::string_view tenant, const Filter& filter, bool with_xml);

}  // namespace pelora::store::invoices
