#pragma once

// Invoices as the server sends them in a pull page: the invoice row with its
// lines, payments, reminders and the deposit invoices it deducts. A change to
// a payment or a reminder sends the whole invoice again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/invoice/invoice_totals.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

// One line of an invoice or of an offer; both keep their lines in this form.
struct InvoiceLineImage {
  std::int64_t position = 0;
  std::string kind;  // "goods", "service" or "outlay"; checked when the store loads it
  std::optional<std::string> product_id;
  std::optional<std::string> number;
  std::string name;
  std::int64_t quantity_hundredths = 0;
  std::int64_t unit_price_cents = 0;
  std::int64_t vat_rate_bp = 0;
  bool price_missing = false;
  std::int64_t line_total_cents = 0;
  std::string price_note;
  std::string combined;
  bool operator==(const InvoiceLineImage&) const = default;
};

// A payment or refund; a removed one carries its removal.
struct PaymentImage {
  std::string id;
  std::string paid_on;
  std::int64_t amount_cents = 0;
  std::string method;  // "transfer", "cash", "card" or "other"
  std::string note;
  std::string created_at;
  std::string created_by;
  std::optional<std::string> removed_at;
  std::optional<std::string> removed_by;
  std::optional<std::string> transferred_from;
  bool operator==(const PaymentImage&) const = default;
};

// A payment reminder or dunning notice; a withdrawn one carries its removal.
struct ReminderImage {
  std::string id;
  std::uint8_t level = 0;
  std::string way;  // "email" or "letter"
  std::string sent_at;
  std::string deadline;
  std::int64_t open_cents = 0;
  std::string recipient;
  bool with_copy = false;
  std::string pdf_sha256;
  std::string created_at;
  std::string created_by;
  std::optional<std::string> removed_at;
  std::optional<std::string> removed_by;
  bool operator==(const ReminderImage&) const = default;
};

// Kinds, states, days and digests are taken as sent: the store's tables hold
// them to their value sets, the reader tests none of them.
struct InvoiceImage {
  std::string id;
  std::optional<std::string> case_id;
  std::string company_id;
  std::string kind;    // "invoice" or "storno"
  std::string status;  // "draft", "issued" or "cancelled"
  std::optional<std::string> number;
  std::optional<std::string> issued_at;
  std::string service_date;
  std::string recipient_name;
  std::string recipient_address_extra;
  std::string recipient_street;
  std::string recipient_postcode;
  std::string recipient_city;
  std::string recipient_email;
  std::string recipient_country;
  std::optional<std::string> customer_id;
  std::string intro_text;
  std::int64_t total_gross_cents = 0;
  std::string totals_json;  // a Totals record as JSON text, parsed where it is used
  std::optional<std::string> cancels_id;
  std::optional<std::string> cancelled_by_id;
  std::optional<std::string> snapshot_sha256;
  std::optional<std::string> pdf_sha256;
  std::optional<std::string> rendered_with;
  std::optional<std::string> render_error;
  std::optional<std::string> sent_at;
  std::optional<std::string> print_json;  // an InvoicePrint record as JSON text
  std::optional<std::string> customer_update_declined;
  std::int64_t version = 0;
  std::string created_at;
  std::string created_by;
  std::int64_t change_seq = 0;
  std::vector<InvoiceLineImage> lines;
  std::vector<PaymentImage> payments;
  std::vector<ReminderImage> reminders;
  bool e_invoice = false;
  std::string buyer_reference;
  std::optional<std::string> xml;
  std::string currency = "EUR";
  std::string payment_reference;
  bool deposit = false;
  std::vector<domain::Deduction> deductions;
  bool operator==(const InvoiceImage&) const = default;
};

// The invoice profile of one company: its letterhead, invoice numbering,
// invoice mail and DATEV export settings. Ranges and value sets are held to
// the companies table's limits by the store, not here.
struct ProfileImage {
  std::string company_id;
  std::string company_name;
  std::string street;
  std::string postcode;
  std::string city;
  std::string country;
  std::string phone;
  std::string email;
  std::string tax_number;
  std::string vat_id;
  std::int64_t payment_days = 0;
  std::string footer_text;
  std::string number_pattern;
  std::int64_t start_number = 0;
  std::int64_t change_seq = 0;
  std::string mail_subject;
  std::string mail_body;
  std::optional<std::int64_t> datev_advisor;
  std::optional<std::int64_t> datev_client;
  std::string datev_chart = "skr03";
  std::int64_t datev_account_length = 4;
  std::int64_t datev_fiscal_start = 1;
  std::string datev_debtor;
  std::string datev_revenue_normal;
  std::string datev_revenue_reduced;
  std::string datev_revenue_reduced2;
  std::string datev_revenue_exempt;
  std::string datev_outlay;
  std::string offer_title = "Angebot";
  std::string datev_options = "{}";  // a DatevOptions record as JSON text
  bool zugferd = false;
  bool operator==(const ProfileImage&) const = default;
};

const json::Record& json_record(json::Type<InvoiceLineImage>);
const json::Record& json_record(json::Type<PaymentImage>);
const json::Record& json_record(json::Type<ReminderImage>);
const json::Record& json_record(json::Type<InvoiceImage>);
const json::Record& json_record(json::Type<ProfileImage>);

}  // namespace pelora::sync
