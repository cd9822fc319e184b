#pragma once

// The tenant's branches as the server writes them. A branch's transfer
// pricing reads leniently: text that does not read is no pricing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/staffing/transfer_pricing.hpp"
#include "store/places/locations.hpp"
#include "store/db/store.hpp"

namespace pelora::store::branches {

struct BranchRecord {
  std::string id, name, street, postcode, city, phone, email, short_name, company_id;
  std::optional<std::string> bank_account_id;
  std::optional<places::Position> position;  // only with both numbers and a known source
  domain::TransferPricing transfer_pricing;
  std::optional<std::string> transfers_to;  // none: the branch itself
  bool operator==(const BranchRecord&) const = default;
};

Result<std::optional<BranchRecord>> branch_by_id(Connection& c, std::string_view tenant_id, std::string_view id);
// Every branch by name, then id; the first row that does not read fails the list.
Result<std::vector<BranchRecord>> list_branches(Connection& c, std::string_view tenant_id);

// The same behind the store's tenant guard.
Result<std::optional<BranchRecord>> branch(Store& store, std::string_view tenant, std::string_view id);
Result<std::vector<BranchRecord>> all(Store& store, std::string_view tenant);

}  // namespace pelora::store::branches
