#pragma once
// Small values the store derives around invoices: how much invoice data a
// person's rights let the device hold, and the open amount of an invoice.
#include <cstdint>
#include <span>

#include "domain/rights/rights.hpp"

namespace pelora::store {

// all: invoices are seen; profile: only the firm's invoice profile (for the
// DAVUZOVADOD area); none otherwise.
enum class InvoiceScope : unsigned char { none, profile, all };
InvoiceScope invoice_scope(const domain::Rights& rights);

// The total minus every payment, in signed cents; negative when overpaid.
std::int64_t open_amount_cents(std::int64_t total_cents, std::span<const std::int64_t> payment_cents);

}  // namespace pelora::store
