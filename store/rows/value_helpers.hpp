#pragma once
// Small values the store derives: the invoice data a person's rights let the
// device hold, the open amount of an invoice, and whether an id is already
// a masked id.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "domain/rights/rights.hpp"

namespace pelora::store {

// all: invoices are seen; profile: only the firm's invoice profile (for the
// DAVUZOVADOD area); none otherwise.
enum class InvoiceScope : unsigned char { none, profile, all };
InvoiceScope invoice_scope(const domain::Rights& rights);

// The total minus every payment, in signed cents; negative when overpaid.
std::int64_t open_amount_cents(std::int64_t total_cents, std::span<const std::int64_t> payment_cents);

// "m" followed by 32 lower-case hexadecimal digits.
bool is_masked_id(std::string_view id);

// Masked id -> real id, for the person-sight code: every id of the list that
// is not masked yet is masked under the key (the mark id of the key and the
// id) and entered, replacing an entry of the same masked id.
using MaskedIds = std::map<std::string, std::string, std::less<>>;
void add_masked_ids(MaskedIds& map, std::string_view key, std::span<const std::string> ids);

}  // namespace pelora::store
