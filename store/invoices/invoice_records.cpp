#include "store/invoices/invoice_records.hpp"

#include <fmt/format.h>

#include "store/codec/column_errors.hpp"
#include "store/db/column_table.hpp"
#include "store/db/tenant_guard.hpp"
#include "support/json/json.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store::invoices {

namespace {

Result<time::Date> date_of(std::string_view text) {
  auto d = time::parse_date(text);
  if (!d) return std::unexpected(Error::encoding(d.error().message));
  return *d;
}

// An invoice row; the XML text is given as its SQL, "NULL" where a list goes
// without it.
constexpr auto invoice_row(std::string_view xml) {
  return column_table(
      column<nested<&InvoiceRow::invoice, &Invoice::id>>("id"),
      column<nested<&InvoiceRow::invoice, &Invoice::case_id>>("case_id"),
      column<nested<&InvoiceRow::invoice, &Invoice::kind>>("kind"),
      column<nested<&InvoiceRow::invoice, &Invoice::status>>("status"),
      column<nested<&InvoiceRow::invoice, &Invoice::number>>("number"), column<&InvoiceRow::issued_at>("issued_at"),
      column<&InvoiceRow::service_date>("service_date"),
      column<nested<&InvoiceRow::invoice, &Invoice::recipient_name>>("recipient_name"),
      column<nested<&InvoiceRow::invoice, &Invoice::recipient_address_extra>>("recipient_address_extra"),
      column<nested<&InvoiceRow::invoice, &Invoice::recipient_street>>("recipient_street"),
      column<nested<&InvoiceRow::invoice, &Invoice::recipient_postcode>>("recipient_postcode"),
      column<nested<&InvoiceRow::invoice, &Invoice::recipient_city>>("recipient_city"),
      column<nested<&InvoiceRow::invoice, &Invoice::recipient_email>>("recipient_email"),
      column<nested<&InvoiceRow::invoice, &Invoice::customer_id>>("customer_id"),
      column<nested<&InvoiceRow::invoice, &Invoice::intro_text>>("intro_text"),
      column<&InvoiceRow::totals_json>("totals_json"),
      column<nested<&InvoiceRow::invoice, &Invoice::cancels_id>>("cancels_id"),
      column<nested<&InvoiceRow::invoice, &Invoice::cancelled_by_id>>("cancelled_by_id"),
      column<nested<&InvoiceRow::invoice, &Invoice::pdf_sha256>>("pdf_sha256"),
      column<nested<&InvoiceRow::invoice, &Invoice::rendered_with>>("rendered_with"),
      column<nested<&InvoiceRow::invoice, &Invoice::render_error>>("render_error"),
      column<nested<&InvoiceRow::invoice, &Invoice::sent_at>>("sent_at"),
      column<nested<&InvoiceRow::invoice, &Invoice::version>>("version"),
      column<nested<&InvoiceRow::invoice, &Invoice::created_at>>("created_at"),
      column<nested<&InvoiceRow::invoice, &Invoice::created_by>>("created_by"),
      column<&InvoiceRow::print_json>("print_json"),
      column<nested<&InvoiceRow::invoice, &Invoice::e_invoice>>("e_invoice"),
      column<nested<&InvoiceRow::invoice, &Invoice::buyer_reference>>("buyer_reference"),
      column<nested<&InvoiceRow::invoice, &Invoice::xml>>(xml),
      column<nested<&InvoiceRow::invoice, &Invoice::has_xml>>("xml IS NOT NULL"),
      column<nested<&InvoiceRow::invoice, &Invoice::company_id>>("company_id"),
      column<nested<&InvoiceRow::invoice, &Invoice::recipient_country>>("recipient_country"),
      column<nested<&InvoiceRow::invoice, &Invoice::currency>>("currency"),
      column<nested<&InvoiceRow::invoice, &Invoice::payment_reference>>("payment_reference"),
      column<nested<&InvoiceRow::invoice, &Invoice::deposit>>("deposit"));
}
constexpr auto kInvoiceRow = invoice_row("xml");
// The visible lists add the tenant of each invoice.
constexpr auto kVisibleInvoiceRow = kInvoiceRow.followed_by(column<&InvoiceRow::tenant_id>("tenant_id"));
constexpr auto kVisibleInvoiceRowWithoutXml =
    invoice_row("NULL").followed_by(column<&InvoiceRow::tenant_id>("tenant_id"));

Result<domain::LineKind> line_kind_of(std::string_view kind) {
  if (kind == "goods") return domain::LineKind::Goods;
  if (kind == "service") return domain::LineKind::Service;
  if (kind == "outlay") return domain::LineKind::Outlay;
  return std::unexpected(Error::encoding(fmt::format("unknown line kind `{}`", kind)));
}

// A line and the invoice or offer it belongs to, named by `owner`.
struct OwnedLine {
  std::string owner;
  InvoiceLine line;
};
constexpr auto owned_line_row(std::string_view owner) {
  using L = InvoiceLine;
  return column_table(
      column<&OwnedLine::owner>(owner), column<nested<&OwnedLine::line, &L::kind>, line_kind_of>("kind"),
      column<nested<&OwnedLine::line, &L::product_id>>("product_id"),
      column<nested<&OwnedLine::line, &L::number>>("number"), column<nested<&OwnedLine::line, &L::name>>("name"),
      column<nested<&OwnedLine::line, &L::quantity_hundredths>>("quantity_hundredths"),
      column<nested<&OwnedLine::line, &L::unit_price_cents>>("unit_price_cents"),
      column<nested<&OwnedLine::line, &L::vat_rate_bp>>("vat_rate_bp"),
      column<nested<&OwnedLine::line, &L::price_missing>>("price_missing"),
      column<nested<&OwnedLine::line, &L::price_note>>("price_note"),
      column<nested<&OwnedLine::line, &L::combined>, combined_invoice_of>("combined"));
}
constexpr auto kInvoiceLineRow = owned_line_row("invoice_id");
constexpr auto kOfferLineRow = owned_line_row("offer_id");

Result<domain::Totals> totals_of(std::string_view text) {
  auto totals = json::from_text<domain::Totals>(text);
  if (!totals) return std::unexpected(encoding_error(totals.error()));
  return std::move(*totals);
}

std::string or_empty(std::optional<std::string> text) {
  return text.value_or("");
}

struct OwnedDeduction {
  std::string owner;
  domain::Deduction deduction;
};
constexpr auto kOwnedDeductionRow =
    column_table(column<&OwnedDeduction::owner>("invoice_id"),
                 column<nested<&OwnedDeduction::deduction, &domain::Deduction::deposit_id>>("deposit_id"),
                 column<nested<&OwnedDeduction::deduction, &domain::Deduction::number>>("deposit_number"),
                 column<nested<&OwnedDeduction::deduction, &domain::Deduction::issued_at>>("deposit_issued_at"),
                 column<nested<&OwnedDeduction::deduction, &domain::Deduction::totals>, totals_of>("totals_json"));

constexpr auto kOpenDepositRow = column_table(column<&domain::Deduction::deposit_id>("d.id"),
                                              column<&domain::Deduction::number, or_empty>("d.number"),
                                              column<&domain::Deduction::issued_at, or_empty>("d.issued_at"),
                                              column<&domain::Deduction::totals, totals_of>("d.totals_json"));

}  // namespace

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
  const auto& columns = offers ? kOfferLineRow : kInvoiceLineRow;
  const std::string sql = columns.select(
      fmt::format("FROM {1} WHERE tenant_id = ?1 AND {0} IN (SELECT id FROM {2} WHERE {3}) ORDER BY {0}, position",
                  offers ? "offer_id" : "invoice_id", offers ? "offer_lines" : "invoice_lines",
                  offers ? "offers" : "invoices", filter.condition));
  auto s = prepare_statement(c, sql);
  if (!s) return std::unexpected(std::move(s.error()));
  LinesById out;
  auto rows = read_rows(*s, filter.params, columns);
  if (rows)
    for (OwnedLine& l : *rows) out[l.owner].push_back(std::move(l.line));
  if (!rows) return std::unexpected(std::move(rows.error()));
  return out;
}

Result<DeductionsById> deductions_where(Connection& c, const Filter& filter) {
  auto s = prepare_statement(
      c, kOwnedDeductionRow.select(fmt::format("FROM invoice_deductions WHERE tenant_id = ?1 AND invoice_id IN "
                                               "(SELECT id FROM invoices WHERE {}) ORDER BY invoice_id, position",
                                               filter.condition)));
  if (!s) return std::unexpected(std::move(s.error()));
  DeductionsById out;
  auto rows = read_rows(*s, filter.params, kOwnedDeductionRow);
  if (rows)
    for (OwnedDeduction& d : *rows) out[d.owner].push_back(std::move(d.deduction));
  if (!rows) return std::unexpected(std::move(rows.error()));
  return out;
}

Result<std::vector<domain::Deduction>> open_deposits(Connection& c, std::string_view tenant_id, const Invoice& draft) {
  if (!draft.case_id) return std::vector<domain::Deduction>{};
  return query_rows(
      c,
      kOpenDepositRow.select(
          "FROM invoices d WHERE d.tenant_id = ?1 AND d.case_id = ?2 "
          "AND d.kind = 'invoice' AND d.deposit = 1 AND d.status = 'issued' AND d.company_id = ?3 AND d.currency = ?4 "
          "AND d.id != ?5 AND NOT EXISTS (SELECT 1 FROM invoice_deductions x JOIN invoices f "
          "ON f.tenant_id = x.tenant_id AND f.id = x.invoice_id WHERE x.tenant_id = d.tenant_id "
          "AND x.deposit_id = d.id AND f.kind = 'invoice' AND f.status = 'issued') "
          "ORDER BY d.issued_at, length(d.number), d.number"),
      {tenant_id, *draft.case_id, draft.company_id, draft.currency, draft.id}, kOpenDepositRow);
}

Result<Invoice> load(Connection& c, std::string_view tenant_id, std::string_view id) {
  auto row = query_optional_row(c, kInvoiceRow.select("FROM invoices WHERE tenant_id = ?1 AND id = ?2"),
                                {tenant_id, id}, kInvoiceRow);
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
  const auto& columns = with_xml ? kVisibleInvoiceRow : kVisibleInvoiceRowWithoutXml;
  auto rows =
      query_rows(c, columns.select(fmt::format("FROM invoices WHERE {} ORDER BY {}", bound.condition, bound.order)),
                 bound.params, [&](const Row& r) -> Result<VisibleInvoice> {
                   auto row = columns(r);
                   if (!row) return std::unexpected(std::move(row.error()));
                   std::string tenant_id = std::move(row->tenant_id);
                   auto invoice = finish_row(std::move(*row));
                   if (!invoice) return std::unexpected(std::move(invoice.error()));
                   return VisibleInvoice{std::move(*invoice), std::move(tenant_id)};
                 });
  if (!rows) return std::unexpected(std::move(rows.error()));
  for (VisibleInvoice& v : *rows) {
    if (auto it = lines->find(v.invoice.id); it != lines->end()) v.invoice.lines = std::move(it->second);
  }
  return rows;
}

}  // namespace pelora::store::invoices
