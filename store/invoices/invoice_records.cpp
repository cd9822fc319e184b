#include "store/invoices/invoice_records.hpp"

#include <fmt/format.h>

#include "store/codec/column_errors.hpp"
#include "store/db/tenant_guard.hpp"
#include "support/json/json.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store::invoices {

const std::string_view kInvoiceColumns =
    "id, case_id, kind, status, number, issued_at, service_date, recipient_name, recipient_address_extra, "
    "recipient_street, recipient_postcode, recipient_city, recipient_email, customer_id, intro_text, totals_json, "
    "cancels_id, cancelled_by_id, pdf_sha256, rendered_with, render_error, sent_at, version, created_at, "
    "created_by, print_json, e_invoice, buyer_reference, xml, xml IS NOT NULL, company_id, recipient_country, "
    "currency, payment_reference, deposit";
const std::string_view kInvoiceColumnsWithoutXml =
    "id, case_id, kind, status, number, issued_at, service_date, recipient_name, recipient_address_extra, "
    "recipient_street, recipient_postcode, recipient_city, recipient_email, customer_id, intro_text, totals_json, "
    "cancels_id, cancelled_by_id, pdf_sha256, rendered_with, render_error, sent_at, version, created_at, "
    "created_by, print_json, e_invoice, buyer_reference, NULL, xml IS NOT NULL, company_id, recipient_country, "
    "currency, payment_reference, deposit";

namespace {

Result<time::Date> date_of(std::string_view text) {
  auto d = time::parse_date(text);
  if (!d) return std::unexpected(Error::encoding(d.error().message));
  return *d;
}

Result<InvoiceLine> map_line(const Row& r, std::string& owner) {
  Columns k(r);
  owner = k.text(0);
  const std::string kind = k.text(1);
  InvoiceLine l;
  l.product_id = k.optional_text(2);
  l.number = k.optional_text(3);
  l.name = k.text(4);
  l.quantity_hundredths = k.integer(5);
  l.unit_price_cents = k.integer(6);
  l.vat_rate_bp = k.u32(7);
  l.price_missing = k.flag(8);
  l.price_note = k.text(9);
  l.combined = combined_invoice_of(k.text(10));
  if (k.error()) return std::unexpected(*k.error());
  if (kind == "goods") {
    l.kind = domain::LineKind::Goods;
  } else if (kind == "service") {
    l.kind = domain::LineKind::Service;
  } else if (kind == "outlay") {
    l.kind = domain::LineKind::Outlay;
  } else {
    return std::unexpected(Error::encoding(fmt::format("unknown line kind `{}`", kind)));
  }
  return l;
}

}  // namespace

Result<InvoiceRow> map_row(const Row& r) {
  Columns k(r);
  InvoiceRow row;
  Invoice& i = row.invoice;
  i.id = k.text(0);
  i.case_id = k.optional_text(1);
  i.kind = k.text(2);
  i.status = k.text(3);
  i.number = k.optional_text(4);
  row.issued_at = k.optional_text(5);
  row.service_date = k.text(6);
  i.recipient_name = k.text(7);
  i.recipient_address_extra = k.text(8);
  i.recipient_street = k.text(9);
  i.recipient_postcode = k.text(10);
  i.recipient_city = k.text(11);
  i.recipient_email = k.text(12);
  i.customer_id = k.optional_text(13);
  i.intro_text = k.text(14);
  row.totals_json = k.text(15);
  i.cancels_id = k.optional_text(16);
  i.cancelled_by_id = k.optional_text(17);
  i.pdf_sha256 = k.optional_text(18);
  i.rendered_with = k.optional_text(19);
  i.render_error = k.optional_text(20);
  i.sent_at = k.optional_text(21);
  i.version = k.integer(22);
  i.created_at = k.text(23);
  i.created_by = k.text(24);
  row.print_json = k.optional_text(25);
  i.e_invoice = k.flag(26);
  i.buyer_reference = k.text(27);
  i.xml = k.optional_text(28);
  i.has_xml = k.flag(29);
  i.company_id = k.text(30);
  i.recipient_country = k.text(31);
  i.currency = k.text(32);
  i.payment_reference = k.text(33);
  i.deposit = k.flag(34);
  return k.done(std::move(row));
}

Result<Invoice> finish_row(InvoiceRow row) {
  Invoice& i = row.invoice;
  if (row.issued_at) {
    auto d = date_of(*row.issued_at);
    if (!d) return std::unexpected(std::move(d.error()));
    i.issued_at = *d;
  }
  auto service = date_of(row.service_date);
  if (!service) return std::unexpected(std::move(service.error()));
  i.service_date = *service;
  auto totals = json::from_text<domain::Totals>(row.totals_json);
  if (!totals) return std::unexpected(encoding_error(totals.error()));
  i.totals = std::move(*totals);
  auto print = invoice_print_of(row.print_json);
  if (!print) return std::unexpected(std::move(print.error()));
  i.print = std::move(*print);
  return std::move(row.invoice);
}

Result<Filter> bound_to_tenant(std::string_view tenant, const Filter& filter) {
  if (filter.params.empty() || filter.params.front() != Value(tenant)) {
    const auto* given = filter.params.empty() ? nullptr : std::get_if<std::string>(&filter.params.front().v);
    return std::unexpected(Error::tenant_mismatch(std::string(tenant), given ? *given : std::string()));
  }
  return Filter{"tenant_id = ?1 AND (" + filter.condition + ")", filter.params, filter.order};
}

Result<LinesById> lines_where(Connection& c, LineTable table, const Filter& filter) {
  const bool offers = table == LineTable::offers;
  const std::string sql = fmt::format(
      "SELECT {0}, kind, product_id, number, name, quantity_hundredths, unit_price_cents, vat_rate_bp, "
      "price_missing, price_note, combined FROM {1} WHERE tenant_id = ?1 AND {0} IN (SELECT id FROM {2} WHERE {3}) "
      "ORDER BY {0}, position",
      offers ? "offer_id" : "invoice_id", offers ? "offer_lines" : "invoice_lines", offers ? "offers" : "invoices",
      filter.condition);
  auto s = prepare_statement(c, sql);
  if (!s) return std::unexpected(std::move(s.error()));
  LinesById out;
  std::string owner;
  auto rows = read_rows(*s, filter.params, [&](const Row& r) -> Result<bool> {
    auto line = map_line(r, owner);
    if (!line) return std::unexpected(std::move(line.error()));
    out[owner].push_back(std::move(*line));
    return true;
  });
  if (!rows) return std::unexpected(std::move(rows.error()));
  return out;
}

Result<DeductionsById> deductions_where(Connection& c, const Filter& filter) {
  auto s = prepare_statement(c, fmt::format("SELECT invoice_id, deposit_id, deposit_number, deposit_issued_at, "
                                            "totals_json FROM invoice_deductions WHERE tenant_id = ?1 AND "
                                            "invoice_id IN (SELECT id FROM invoices WHERE {}) "
                                            "ORDER BY invoice_id, position",
                                            filter.condition));
  if (!s) return std::unexpected(std::move(s.error()));
  DeductionsById out;
  auto rows = read_rows(*s, filter.params, [&](const Row& r) -> Result<bool> {
    Columns k(r);
    std::string owner = k.text(0);
    domain::Deduction d{k.text(1), k.text(2), k.text(3), {}};
    std::string totals_json = k.text(4);
    if (k.error()) return std::unexpected(*k.error());
    auto totals = json::from_text<domain::Totals>(totals_json);
    if (!totals) return std::unexpected(encoding_error(totals.error()));
    d.totals = std::move(*totals);
    out[owner].push_back(std::move(d));
    return true;
  });
  if (!rows) return std::unexpected(std::move(rows.error()));
  return out;
}

Result<std::vector<domain::Deduction>> open_deposits(Connection& c, std::string_view tenant_id, const Invoice& draft) {
  if (!draft.case_id) return std::vector<domain::Deduction>{};
  return query_rows(
      c,
      "SELECT d.id, d.number, d.issued_at, d.totals_json FROM invoices d WHERE d.tenant_id = ?1 AND d.case_id = ?2 "
      "AND d.kind = 'invoice' AND d.deposit = 1 AND d.status = 'issued' AND d.company_id = ?3 AND d.currency = ?4 "
      "AND d.id != ?5 AND NOT EXISTS (SELECT 1 FROM invoice_deductions x JOIN invoices f "
      "ON f.tenant_id = x.tenant_id AND f.id = x.invoice_id WHERE x.tenant_id = d.tenant_id "
      "AND x.deposit_id = d.id AND f.kind = 'invoice' AND f.status = 'issued') "
      "ORDER BY d.issued_at, length(d.number), d.number",
      {tenant_id, *draft.case_id, draft.company_id, draft.currency, draft.id},
      [](const Row& r) -> Result<domain::Deduction> {
        Columns k(r);
        domain::Deduction d{k.text(0), k.optional_text(1).value_or(""), k.optional_text(2).value_or(""), {}};
        std::string totals_json = k.text(3);
        if (k.error()) return std::unexpected(*k.error());
        auto totals = json::from_text<domain::Totals>(totals_json);
        if (!totals) return std::unexpected(encoding_error(totals.error()));
        d.totals = std::move(*totals);
        return d;
      });
}

Result<Invoice> load(Connection& c, std::string_view tenant_id, std::string_view id) {
  auto row =
      query_optional_row(c, fmt::format("SELECT {} FROM invoices WHERE tenant_id = ?1 AND id = ?2", kInvoiceColumns),
                         {tenant_id, id}, map_row);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownInvoice>(std::string(id)));
  auto invoice = finish_row(std::move(**row));
  if (!invoice) return std::unexpected(std::move(invoice.error()));
  Invoice& i = *invoice;
  const Filter own{"tenant_id = ?1 AND id = ?2", {tenant_id, id}, "rowid"};
  auto lines = lines_where(c, LineTable::invoices, own);
  if (!lines) return std::unexpected(std::move(lines.error()));
  if (auto it = lines->find(i.id); it != lines->end()) i.lines = std::move(it->second);
  if (i.kind == "invoice" && i.status == "draft" && !i.deposit) {
    auto open = open_deposits(c, tenant_id, i);
    if (!open) return std::unexpected(std::move(open.error()));
    i.deductions = std::move(*open);
  } else {
    auto stored = deductions_where(c, own);
    if (!stored) return std::unexpected(std::move(stored.error()));
    if (auto it = stored->find(i.id); it != stored->end()) i.deductions = std::move(it->second);
  }
  auto payments = invoice_payments::of_invoice(c, tenant_id, id);
  if (!payments) return std::unexpected(std::move(payments.error()));
  i.payments = std::move(*payments);
  return invoice;
}

Result<Invoice> by_id(Store& store, std::string_view tenant, std::string_view id) {
  return guarded(store, tenant, [&](Connection& c) { return load(c, tenant, id); });
}

Result<std::vector<VisibleInvoice>> visible(Store& store, std::string_view tenant, const Filter& filter,
                                            bool with_xml) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto b = bound_to_tenant(tenant, filter);
  if (!b) return std::unexpected(std::move(b.error()));
  const Filter& bound = *b;
  Connection& c = g->connection();
  auto lines = lines_where(c, LineTable::invoices, bound);
  if (!lines) return std::unexpected(std::move(lines.error()));
  auto rows =
      query_rows(c,
                 fmt::format("SELECT {} , tenant_id FROM invoices WHERE {} ORDER BY {}",
                             with_xml ? kInvoiceColumns : kInvoiceColumnsWithoutXml, bound.condition, bound.order),
                 bound.params, [](const Row& r) -> Result<VisibleInvoice> {
                   auto row = map_row(r);
                   if (!row) return std::unexpected(std::move(row.error()));
                   auto t = r.text(35);
                   if (!t) return std::unexpected(std::move(t.error()));
                   auto invoice = finish_row(std::move(*row));
                   if (!invoice) return std::unexpected(std::move(invoice.error()));
                   return VisibleInvoice{std::move(*invoice), std::move(*t)};
                 });
  if (!rows) return std::unexpected(std::move(rows.error()));
  for (VisibleInvoice& v : *rows) {
    if (auto it = lines->find(v.invoice.id); it != lines->end()) v.invoice.lines = std::move(it->second);
  }
  return rows;
}

}  // namespace pelora::store::invoices
