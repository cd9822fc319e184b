#pragma once

// The tenant's mail accounts and the choice of the account that sends for a
// firm or one of its branches.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store {

struct MailAccount {
  std::string id;
  std::string name;
  std::string host;
  std::int64_t port = 0;
  std::string security;
  std::string username;
  std::string password;
  std::string from_address;
  std::string from_name;
  std::vector<std::string> company_ids;  // empty: every firm
  std::vector<std::string> branch_ids;   // empty: every branch
};

// Every account of the tenant in list order (position, then age).
Result<std::vector<MailAccount>> mail_accounts(Connection& c, std::string_view tenant_id);

// The account to send from: the branch's own account (when the branch is of
// the given firm), else the firm's, else one for everybody; absent when none
// fits.
Result<std::optional<MailAccount>> mail_account_for(Store& store, std::string_view tenant_id,
                                                    std::optional<std::string_view> company_id,
                                                    std::optional<std::string_view> branch_id);

}  // namespace pelora::store
