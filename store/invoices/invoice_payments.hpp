#pragma once

// Payments and refunds of invoices as the server recorded them. A removed
// payment stays with its removal stamp; counting it out is the caller's
// business. Lists come in the order paid, recorded, id.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/db/statement.hpp"
#include "support/time/date.hpp"

namespace pelora::store::invoice_payments {

enum class PaymentMethod : unsigned char { transfer, cash, card, other };

struct Payment {
  std::string id, invoice_id;
  time::Date paid_on;
  std::int64_t amount_cents = 0;  // below 0 a refund
  PaymentMethod method = PaymentMethod::transfer;
  std::string note, created_at, created_by;
  std::optional<std::string> removed_at, removed_by, transferred_from;
  bool operator==(const Payment&) const = default;
};
using PaymentsById = std::unordered_map<std::string, std::vector<Payment>>;

// A method other than the four words, or a payment date that does not read,
// fails the read as a conversion failure of its column.
Result<std::vector<Payment>> of_invoice(Connection& c, std::string_view tenant_id, std::string_view invoice_id);
// The payments of every invoice that `condition` (on `invoice_payments`,
// joined to the tenant `?1`) admits, grouped by invoice; an invoice without
// payments has no entry.
Result<PaymentsById> by_invoice(Connection& c, std::string_view condition, const Params& params);

}  // namespace pelora::store::invoice_payments
