#pragma once

// Offers and customers as the server sends them in a pull page. Both are
// written on the server only; the device keeps the copies it receives.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"
#include "sync/invoices/invoice_image.hpp"

namespace pelora::sync {

// Every position of the array form must be there: no field has a default.
struct OfferImage {
  std::string id;
  std::string company_id;
  std::optional<std::string> case_id;
  std::string number;
  std::string status;  // "draft", "sent", "accepted" or "declined"
  std::string valid_until;
  std::string recipient_name;
  std::string recipient_address_extra;
  std::string recipient_street;
  std::string recipient_postcode;
  std::string recipient_city;
  std::string recipient_country;
  std::string recipient_email;
  std::optional<std::string> customer_id;
  std::optional<std::string> customer_update_declined;
  std::string intro_text;
  std::string closing_text;
  std::string currency;
  std::int64_t total_gross_cents = 0;
  std::string totals_json;
  std::optional<std::string> invoice_id;
  std::optional<std::string> varies_from_id;
  std::optional<std::string> sent_at;
  std::int64_t version = 0;
  std::string created_at;
  std::string created_by;
  std::int64_t change_seq = 0;
  std::vector<InvoiceLineImage> lines;
  bool operator==(const OfferImage&) const = default;
};

struct CustomerImage {
  std::string id;
  std::string name;
  std::string name_key;  // the name's words joined by single blanks, lower-cased
  std::string address_extra;
  std::string street;
  std::string postcode;
  std::string city;
  std::string email;
  std::string phone;
  std::string created_at;
  std::int64_t change_seq = 0;
  bool e_invoice = false;
  std::string buyer_reference;
  std::vector<std::string> company_ids;
  std::string country;
  bool operator==(const CustomerImage&) const = default;
};

const json::Record& json_record(json::Type<OfferImage>);
const json::Record& json_record(json::Type<CustomerImage>);

}  // namespace pelora::sync
