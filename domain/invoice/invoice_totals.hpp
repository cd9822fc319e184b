#pragma once
// The arithmetic of an invoice: line amounts, totals by VAT rate with the
// outlays apart, the amount due after deposit invoices, and the problems that
// keep an invoice (or an e-invoice) from being issued.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::domain {

enum class LineKind : std::uint8_t { Goods, Service, Outlay };

struct InvoiceLine {
  LineKind kind = LineKind::Goods;
  std::int64_t quantity_hundredths = 0;
  std::int64_t unit_price_cents = 0;
  std::uint32_t vat_rate_bp = 0;
  bool price_missing = false;
};

struct RateTotal {
  std::uint32_t vat_rate_bp = 0;
  std::int64_t gross_cents = 0;
  std::int64_t net_cents = 0;
  std::int64_t vat_cents = 0;
  bool operator==(const RateTotal&) const = default;
};

struct Totals {
  std::vector<RateTotal> rates;
  std::int64_t outlay_cents = 0;
  std::int64_t total_cents = 0;
  bool operator==(const Totals&) const = default;
};

struct Deduction {
  std::string deposit_id;
  std::string number;
  std::string issued_at;
  Totals totals;
  bool operator==(const Deduction&) const = default;
};

struct Recipient {
  std::string_view recipient_name;
  std::string_view recipient_address_extra;
  std::string_view recipient_street;
  std::string_view recipient_postcode;
  std::string_view recipient_city;
  std::string_view recipient_country;
  std::string_view recipient_email;
};

struct EInvoiceInput {
  std::string_view phone;
  std::string_view email;
  std::string_view country;
  std::string_view vat_id;
  std::string_view tax_number;
  std::string_view buyer_reference;
  bool e_invoice = false;
};

// JSON forms: exactly these names, in this order.
const json::Record& json_record(json::Type<RateTotal>);
const json::Record& json_record(json::Type<Totals>);
const json::Record& json_record(json::Type<Deduction>);

// quantity × unit price / 100, rounded half away from zero on the exact product.
std::int64_t line_total(const InvoiceLine& line);

// The net part of a gross amount at a rate, rounded half away from zero.
std::int64_t net_of_gross(std::int64_t gross_cents, std::uint32_t rate_bp);

Totals invoice_totals(const std::vector<InvoiceLine>& lines);

std::int64_t amount_due(const Totals& totals, const std::vector<Deduction>& deductions);

// German messages, empty when the invoice may be issued.
std::vector<std::string> invoice_problems(bool company_complete, const Recipient& recipient,
                                          const std::vector<InvoiceLine>& lines, bool is_cancellation,
                                          const EInvoiceInput& e);

std::vector<std::string> e_invoice_company_problems(const EInvoiceInput& e);

}  // namespace pelora::domain
