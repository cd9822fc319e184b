#pragma once
// An invoice as the interface edits it before it is issued (`save_invoice`): addressee,
// lines and e-invoice choice. Amounts and quantities stay the texts the interface shows;
// the server computes with them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/codec/combined_invoice.hpp"
#include "support/json/fwd.hpp"

namespace pelora::desktop {

// The addressee of an invoice or offer.
struct RecipientView {
  std::string name;
  std::string address_extra;
  std::string street;
  std::string postcode;
  std::string city;
  std::optional<std::string> country;
  std::string email;
  bool operator==(const RecipientView&) const = default;
};

struct InvoiceLineView {
  std::string kind;  // "goods", "service", "outlay" elsewhere; any text here
  std::optional<std::string> product_id;
  std::optional<std::string> number;
  std::string name;
  std::string quantity;
  std::string unit_price;
  std::uint32_t vat_rate_bp = 0;  // 1900 is 19 %
  bool price_missing = false;
  std::string total;
  std::string price_note;
  // Set on a line that stands for the invoice of another firm in a monthly close.
  std::optional<store::CombinedInvoice> combined;
  bool operator==(const InvoiceLineView&) const = default;
};

struct DraftArgs {
  RecipientView recipient;
  std::optional<std::string> customer_id;
  std::string service_date;
  std::string intro_text;
  std::vector<InvoiceLineView> lines;
  bool e_invoice = false;
  std::string buyer_reference;
  std::optional<std::vector<std::string>> combined;
  bool operator==(const DraftArgs&) const = default;
};

const json::Record& json_record(json::Type<RecipientView>);
const json::Record& json_record(json::Type<InvoiceLineView>);
const json::Record& json_record(json::Type<DraftArgs>);

}  // namespace pelora::desktop
