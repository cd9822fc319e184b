#include "store/invoices/invoice_payments.hpp"

#include <array>

#include "store/rows/text_codes.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store::invoice_payments {

const std::string_view kPaymentColumns =
    "id, invoice_id, paid_on, amount_cents, method, note, created_at, created_by, removed_at, removed_by, "
    "transferred_from";

namespace {

constexpr std::array<std::string_view, 4> kMethods = {"transfer", "cash", "card", "other"};
constexpr std::string_view kOrder = " ORDER BY paid_on, created_at, id";

}  // namespace

Result<Payment> map_row(const Row& r) {
  Columns k(r);
  Payment p;
  p.id = k.text(0);
  p.invoice_id = k.text(1);
  const std::string paid_on = k.text(2);
  p.amount_cents = k.integer(3);
  const std::string method = k.text(4);
  p.note = k.text(5);
  p.created_at = k.text(6);
  p.created_by = k.text(7);
  p.removed_at = k.optional_text(8);
  p.removed_by = k.optional_text(9);
  p.transferred_from = k.optional_text(10);
  if (k.error()) return std::unexpected(*k.error());
  auto date = time::parse_date(paid_on);
  if (!date) return std::unexpected(conversion_failure(2, date.error().message));
  p.paid_on = *date;
  std::size_t m = 0;
  while (m < kMethods.size() && kMethods[m] != method) ++m;
  if (m == kMethods.size())
    return std::unexpected(conversion_failure(4, UnknownText{"payment method", method}.to_string()));
  p.method = static_cast<PaymentMethod>(m);
  return p;
}

Result<std::vector<Payment>> of_invoice(Connection& c, std::string_view tenant_id, std::string_view invoice_id) {
  return query_rows(c,
                    std::string("SELECT ") + std::string(kPaymentColumns) +
                        " FROM invoice_payments WHERE tenant_id = ?1 AND invoice_id = ?2" + std::string(kOrder),
                    {tenant_id, invoice_id}, map_row);
}

Result<PaymentsById> by_invoice(Connection& c, std::string_view condition, const Params& params) {
  auto rows = query_rows(c,
                         std::string("SELECT ") + std::string(kPaymentColumns) +
                             " FROM invoice_payments WHERE tenant_id = ?1 AND (" + std::string(condition) + ")" +
                             std::string(kOrder),
                         params, map_row);
  if (!rows) return std::unexpected(std::move(rows.error()));
  PaymentsById out;
  for (Payment& p : *rows) {
    std::string owner = p.invoice_id;
    out[owner].push_back(std::move(p));
  }
  return out;
}

}  // namespace pelora::store::invoice_payments
