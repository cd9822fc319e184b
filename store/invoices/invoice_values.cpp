#include "store/invoices/invoice_values.hpp"

namespace pelora::store {

InvoiceScope invoice_scope(const domain::Rights& rights) {
  if (rights.has_level(domain::Area::Rechnungen, "sehen")) return InvoiceScope::all;
  if (rights.has_level(domain::Area::Davuzovadod, "sehen")) return InvoiceScope::profile;
  return InvoiceScope::none;
}

std::int64_t open_amount_cents(std::int64_t total_cents, std::span<const std::int64_t> payment_cents) {
  std::int64_t open = total_cents;
  for (std::int64_t p : payment_cents) open -= p;
  return open;
}

}  // namespace pelora::store
