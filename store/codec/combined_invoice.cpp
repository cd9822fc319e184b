#include "store/codec/combined_invoice.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

const json::Record& json_record(json::Type<CombinedInvoice>) {
  static constexpr json::Field fields[] = {
      json::field<&CombinedInvoice::close>("close"),
      json::field<&CombinedInvoice::firm>("firm"),
      json::field<&CombinedInvoice::number>("number").defaulted(),
      json::field<&CombinedInvoice::issued_at>("issued_at").defaulted(),
  };
  static constexpr json::Record record{"CombinedInvoice", fields};
  return record;
}

std::expected<CombinedInvoice, json::Error> read_combined_invoice(std::string_view text) {
  return json::from_text<CombinedInvoice>(text);
}

std::optional<CombinedInvoice> combined_invoice_of(std::string_view column) {
  auto c = read_combined_invoice(column);
  if (!c) return std::nullopt;
  return std::move(*c);
}

}  // namespace pelora::store
