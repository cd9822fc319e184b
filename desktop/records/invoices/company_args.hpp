#pragma once
// A firm of the tenant (`save_company`) and one of its bank accounts
// (`save_bank_account`) as the interface edits them.
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

struct CompanyView {
  std::string company_name;
  std::string legal_form;
  std::string street;
  std::string postcode;
  std::string city;
  std::string country;  // ISO code; selects the country profile (DE, AT, CH)
  std::string phone;
  std::string email;
  std::string website;
  std::string register_court;
  std::string register_number;
  std::string managers;
  std::string tax_number;
  std::string vat_id;
  bool small_business = false;  // charges no VAT under its country's rule
  bool country_locked = false;  // once the first invoice exists
  bool operator==(const CompanyView&) const = default;
};

struct BankAccountInputView {
  std::string label;
  std::string iban;
  std::string bic;
  std::string bank_name;
  bool is_default = false;
  std::string qr_iban;  // for Swiss QR bills; empty when there is none
  bool operator==(const BankAccountInputView&) const = default;
};

const json::Record& json_record(json::Type<CompanyView>);
const json::Record& json_record(json::Type<BankAccountInputView>);

}  // namespace pelora::desktop
