#include "store/invoices/invoice_payments.hpp"

#include <array>

#include "store/db/column_table.hpp"
#include "store/rows/text_codes.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store::invoice_payments {

namespace {

constexpr std::array<std::string_view, 4> kMethods = {"transfer", "cash", "card", "other"};
constexpr std::string_view kOrder = " ORDER BY paid_on, created_at, id";

Result<PaymentMethod> method_at(const Row& r, int i) {
  auto method = r.text(i);
  if (!method) return std::unexpected(std::move(method.error()));
  std::size_t m = 0;
  while (m < kMethods.size() && kMethods[m] != *method) ++m;
  if (m == kMethods.size())
    return std::unexpected(conversion_failure(i, UnknownText{"payment method", *method}.to_string()));
  return static_cast<PaymentMethod>(m);
}

constexpr auto kPaymentRow =
    column_table(column<&Payment::id>("id"), column<&Payment::invoice_id>("invoice_id"),
                 column<&Payment::paid_on, date_at>("paid_on"), column<&Payment::amount_cents>("amount_cents"),
                 column<&Payment::method, method_at>("method"), column<&Payment::note>("note"),
                 column<&Payment::created_at>("created_at"), column<&Payment::created_by>("created_by"),
                 column<&Payment::removed_at>("removed_at"), column<&Payment::removed_by>("removed_by"),
                 column<&Payment::transferred_from>("transferred_from"));

}  // namespace

Result<std::vector<Payment>> of_invoice(Connection& c, std::string_view tenant_id, std::string_view invoice_id) {
  return query_rows(
      c, kPaymentRow.select("FROM invoice_payments WHERE tenant_id = ?1 AND invoice_id = ?2" + std::string(kOrder)),
      {tenant_id, invoice_id}, kPaymentRow);
}

Result<PaymentsById> by_invoice(Connection& c, std::string_view condition, const Params& params) {
  auto rows = query_rows(c,
                         kPaymentRow.select("FROM invoice_payments WHERE tenant_id = ?1 AND (" +
                                            std::string(condition) + ")" + std::string(kOrder)),
                         params, kPaymentRow);
  if (!rows) return std::unexpected(std::move(rows.error()));
  PaymentsById out;
  for (Payment& p : *rows) {
    std::string owner = p.invoice_id;
    out[owner].push_back(std::move(p));
  }
  return out;
}

}  // namespace pelora::store::invoice_payments
