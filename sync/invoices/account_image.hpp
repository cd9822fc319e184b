#pragma once

// Who pays and where the money goes, as the server sends it in a pull page:
// the companies' bank accounts, their invoice counters, the payers and the
// payer chosen for each case.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/codec/master_records.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

struct BankAccountImage {
  std::string id;
  std::string company_id;
  std::string label;
  std::string iban;
  std::string bic;  // may be empty
  std::string bank_name;
  std::string qr_iban;  // of a Swiss company's account, for the QR bill
  bool is_default = false;
  std::int64_t position = 0;  // the company's accounts by position, then id
  std::int64_t change_seq = 0;
  bool operator==(const BankAccountImage&) const = default;
};

// The last invoice number of one company in one year (0: a pattern without a year).
struct InvoiceSequenceImage {
  std::string company_id;
  std::int64_t year = 0;
  std::int64_t last_number = 0;
  std::int64_t change_seq = 0;
  bool operator==(const InvoiceSequenceImage&) const = default;
};

// A kind is taken as sent; the store admits its nine words.
struct PayerImage {
  std::string id;
  std::string kind;
  std::string name;
  std::string clerk;
  std::string salutation;  // empty: "Sehr geehrte Damen und Herren"
  std::string address_extra;
  std::string street;
  std::string postcode;
  std::string city;
  std::string country;
  std::string phone;
  std::string email;
  bool e_invoice = false;
  std::string buyer_reference;
  std::string note;
  bool active = false;
  std::vector<std::string> company_ids;  // empty: every company
  std::string created_at;
  std::string updated_at;
  std::int64_t change_seq = 0;
  bool operator==(const PayerImage&) const = default;
};

struct CasePayerImage {
  std::string case_id;
  std::optional<std::string> payer_id;  // none: the client pays
  std::string reference;                // the case's file number at the payer
  // Receives the invoices while no payer is chosen; none: the client.
  std::optional<store::OtherRecipient> other_recipient;
  std::string delivery = "email";  // or "post"
  std::string updated_at;
  std::string updated_by;
  std::int64_t change_seq = 0;
  bool operator==(const CasePayerImage&) const = default;
};

const json::Record& json_record(json::Type<BankAccountImage>);
const json::Record& json_record(json::Type<InvoiceSequenceImage>);
const json::Record& json_record(json::Type<PayerImage>);
const json::Record& json_record(json::Type<CasePayerImage>);

}  // namespace pelora::sync
