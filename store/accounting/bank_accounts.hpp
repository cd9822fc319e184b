#pragma once

// Reads of the firms' bank accounts, the one money-side table that devices
// hold. A firm may have several accounts; one is its default.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store::accounting {

struct BankAccount {
  std::string id, company_id, label, iban, bic, bank_name;
  bool is_default = false;
  std::int64_t position = 0;
  std::string qr_iban;  // empty: none
  bool operator==(const BankAccount&) const = default;
};

// Every account of the tenant, by firm, position and id.
Result<std::vector<BankAccount>> bank_accounts(Store& store, std::string_view tenant);
// The accounts of one firm, by position and id.
Result<std::vector<BankAccount>> company_bank_accounts(Store& store, std::string_view tenant,
                                                       std::string_view company_id);

}  // namespace pelora::store::accounting
