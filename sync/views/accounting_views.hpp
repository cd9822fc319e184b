#pragma once

// Online views of the accounts: the preview of a DATEV export and a firm's
// bank account as the server saved it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::sync {

// What an export for one firm and period would hold, before it is made.
struct DatevPreview {
  std::uint32_t invoices = 0;
  std::uint32_t stornos = 0;
  std::string total;
  std::vector<std::string> earlier;
  std::optional<std::string> blocked;  // none: nothing blocks the export
  std::uint32_t payments = 0;
  std::uint32_t new_debtors = 0;
  std::uint32_t cash = 0;
  bool operator==(const DatevPreview&) const = default;
};

// A bank account as the interface shows it; `used_by` names what uses it.
struct BankAccountView {
  std::string id;
  std::string company_id;
  std::string label;
  std::string iban;
  std::string bic;
  std::string bank_name;
  std::string qr_iban;
  bool is_default = false;
  std::vector<std::string> used_by;
  bool operator==(const BankAccountView&) const = default;
};

const json::Record& json_record(json::Type<DatevPreview>);
const json::Record& json_record(json::Type<BankAccountView>);

}  // namespace pelora::sync
