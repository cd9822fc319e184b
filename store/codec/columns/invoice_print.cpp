#include "store/codec/columns/invoice_print.hpp"

#include "store/codec/column_errors.hpp"
#include "support/json/json.hpp"
#include "support/time/time_json.hpp"

namespace pelora::store {

const json::Record& json_record(json::Type<Seller>) {
  static constexpr json::Field fields[] = {
      json::field<&Seller::name>("name"),
      json::field<&Seller::street>("street"),
      json::field<&Seller::postcode>("postcode"),
      json::field<&Seller::city>("city"),
      json::field<&Seller::country_code>("country_code"),
      json::field<&Seller::phone>("phone"),
      json::field<&Seller::email>("email"),
      json::field<&Seller::tax_number>("tax_number"),
      json::field<&Seller::vat_id>("vat_id"),
      json::field<&Seller::iban>("iban"),
      json::field<&Seller::bic>("bic"),
      json::field<&Seller::bank_name>("bank_name"),
  };
  static constexpr json::Record record{"Seller", fields};
  return record;
}

const json::Record& json_record(json::Type<Seat>) {
  static constexpr json::Field fields[] = {
      json::field<&Seat::street>("street"),
      json::field<&Seat::postcode>("postcode"),
      json::field<&Seat::city>("city"),
  };
  static constexpr json::Record record{"Seat", fields};
  return record;
}

const json::Record& json_record(json::Type<InvoicePrint>) {
  static constexpr json::Field fields[] = {
      json::field<&InvoicePrint::company>("company"),
      json::field<&InvoicePrint::zugferd>("zugferd").defaulted(),
      json::field<&InvoicePrint::contact>("contact").defaulted(),
      json::field<&InvoicePrint::footer>("footer"),
      json::field<&InvoicePrint::payment_days>("payment_days"),
      json::field<&InvoicePrint::due_date>("due_date"),
      json::field<&InvoicePrint::case_number>("case_number"),
      json::field<&InvoicePrint::deceased>("deceased"),
      json::field<&InvoicePrint::seller>("seller").defaulted(),
      json::field<&InvoicePrint::legal_form>("legal_form").defaulted(),
      json::field<&InvoicePrint::website>("website").defaulted(),
      json::field<&InvoicePrint::seat>("seat").defaulted(),
      json::field<&InvoicePrint::register_court>("register_court").defaulted(),
      json::field<&InvoicePrint::register_number>("register_number").defaulted(),
      json::field<&InvoicePrint::managers>("managers").defaulted(),
      json::field<&InvoicePrint::tax_short>("tax_short").defaulted(),
      json::field<&InvoicePrint::legal_note>("legal_note").defaulted(),
      json::field<&InvoicePrint::qr_iban>("qr_iban").defaulted(),
  };
  static constexpr json::Record record{"InvoicePrint", fields};
  return record;
}

std::expected<std::optional<InvoicePrint>, Error> invoice_print_of(std::optional<std::string_view> column) {
  if (!column) return std::nullopt;
  auto read = json::from_text<InvoicePrint>(*column);
  if (!read) return std::unexpected(encoding_error(read.error()));
  return std::optional<InvoicePrint>(std::move(*read));
}

}  // namespace pelora::store
