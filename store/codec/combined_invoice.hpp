#pragma once
// The invoice another firm of the tenant bills the case's client in a monthly
// close, passed on by an invoice or offer line (invoice_lines.combined,
// offer_lines.combined). Only the server writes it; other lines hold "".
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::store {

struct CombinedInvoice {
  std::string close;
  std::string firm;
  std::string number;     // empty until that invoice is issued
  std::string issued_at;  // likewise
  bool operator==(const CombinedInvoice&) const = default;
};
const json::Record& json_record(json::Type<CombinedInvoice>);

std::expected<CombinedInvoice, json::Error> read_combined_invoice(std::string_view text);
// The loads of lines: a text that does not read (the empty text of every
// other line among them) is a line without a combined invoice.
std::optional<CombinedInvoice> combined_invoice_of(std::string_view column);

}  // namespace pelora::store
