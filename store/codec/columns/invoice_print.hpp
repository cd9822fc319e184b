#pragma once
// What the PDF of an issued invoice prints beyond the invoice itself, frozen
// by the server at issue (`invoices.print_json`). The device only reads it.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/codec/error.hpp"
#include "support/json/fwd.hpp"
#include "support/time/date.hpp"

namespace pelora::store {

// The seller's identity and bank data; all twelve keys are required.
struct Seller {
  std::string name;
  std::string street;
  std::string postcode;
  std::string city;
  std::string country_code;  // ISO 3166 two letters
  std::string phone;
  std::string email;
  std::string tax_number;
  std::string vat_id;
  std::string iban;
  std::string bic;
  std::string bank_name;
  bool operator==(const Seller&) const = default;
};

// The firm's registered seat ("Sitz").
struct Seat {
  std::string street;
  std::string postcode;
  std::string city;
  bool operator==(const Seat&) const = default;
};

struct InvoicePrint {
  std::vector<std::string> company;  // letterhead lines
  bool zugferd = false;              // PDF/A-3 with the XRechnung file embedded
  std::vector<std::string> contact;
  std::vector<std::string> footer;
  std::uint32_t payment_days = 0;
  std::optional<time::Date> due_date;
  std::optional<std::string> case_number;
  std::string deceased;
  Seller seller;
  std::string legal_form;
  std::string website;
  std::optional<Seat> seat;
  std::string register_court;
  std::string register_number;
  std::string managers;
  std::string tax_short = "MwSt.";  // only an absent key gets this; "" stays ""
  std::string legal_note;
  std::string qr_iban;
  bool operator==(const InvoicePrint&) const = default;
};

const json::Record& json_record(json::Type<Seller>);
const json::Record& json_record(json::Type<Seat>);
const json::Record& json_record(json::Type<InvoicePrint>);

// NULL is no print data; a text that does not read fails the invoice read
// with `Encoding`, nothing repaired.
std::expected<std::optional<InvoicePrint>, Error> invoice_print_of(std::optional<std::string_view> column);

}  // namespace pelora::store
