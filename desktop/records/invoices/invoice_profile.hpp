#pragma once
// A company's invoice profile as the interface edits it, with its DATEV export
// settings. Account numbers stay texts; the export checks them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/country/country_profile.hpp"
#include "support/json/fwd.hpp"

namespace pelora::desktop {

// One revenue account row: the account that books the revenue of a VAT class.
struct DatevRevenueView {
  domain::VatClass vat_class = domain::VatClass::Normal;
  std::string account;
  std::string label;
  bool operator==(const DatevRevenueView&) const = default;
};

struct DatevAccountsView {
  std::string debtor;
  std::vector<DatevRevenueView> revenue;
  std::string outlay;
  bool operator==(const DatevAccountsView&) const = default;
};

// The interface's form of the export options: the debtor range as the texts typed.
struct DatevOptionsView {
  bool per_customer = false;
  std::string debtor_from;
  std::string debtor_to;
  bool payments = false;
  std::string cash_account;
  std::string transit_account;
  bool operator==(const DatevOptionsView&) const = default;
};

struct DatevView {
  std::string advisor;
  std::string client;
  std::string chart;
  std::uint32_t account_length = 0;
  std::uint32_t fiscal_start_month = 0;
  DatevAccountsView accounts;
  std::optional<std::string> unavailable;  // why the export is not available, if it is not
  DatevOptionsView options;
  bool operator==(const DatevView&) const = default;
};

struct InvoiceProfileView {
  std::string company_name;
  std::string street;
  std::string postcode;
  std::string city;
  std::string country;
  std::string phone;
  std::string email;
  std::string tax_number;
  std::string vat_id;
  std::string iban;
  std::string bic;
  std::string bank_name;
  std::uint32_t payment_days = 0;
  std::string footer_text;
  std::string number_pattern;
  std::uint64_t start_number = 0;
  std::string mail_subject;
  std::string mail_body;
  bool numbering_locked = false;
  std::string next_number_preview;
  std::vector<std::string> numbering_problems;
  DatevView datev;
  bool zugferd = false;
  bool operator==(const InvoiceProfileView&) const = default;
};

const json::Record& json_record(json::Type<DatevRevenueView>);
const json::Record& json_record(json::Type<DatevAccountsView>);
const json::Record& json_record(json::Type<DatevOptionsView>);
const json::Record& json_record(json::Type<DatevView>);
const json::Record& json_record(json::Type<InvoiceProfileView>);

}  // namespace pelora::desktop
