#pragma once

// Reads of the record-keeping tables around cases and people: purged and
// refused cases, the origins of savepoint copies, the shared device's
// holders, sealed items and masked marks, and what a person's rights are
// built from. Every read binds the tenant id first (the masked-mark re-key
// read alone spans all tenants).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/db/statement.hpp"

namespace pelora::store::access {

Result<bool> case_purged(Connection& c, std::string_view tenant_id, std::string_view case_id);
Result<bool> case_refused(Connection& c, std::string_view tenant_id, std::string_view case_id);

// The copy's case id -> (savepoint name, number of the case the savepoint
// was taken from).
using SavepointOrigins = std::map<std::string, std::pair<std::string, std::optional<std::string>>>;
Result<SavepointOrigins> savepoint_origins(Connection& c, std::string_view tenant_id);

struct PcHolder {
  std::string person_id;
  std::string email;
  std::string name;
  // The visibility JSON as the person's last pull named it; absent when not
  // known or not readable.
  std::optional<std::string> visibility_json;
  bool extras = true;
  std::string last_seen;
};
// Ordered by name, then e-mail.
Result<std::vector<PcHolder>> pc_holders(Connection& c, std::string_view tenant_id);

struct SealKeyHolder {
  std::string person_id;
  std::string seal_key;
  std::optional<std::string> visibility_json;
};
Result<std::vector<SealKeyHolder>> holders_with_seal_key(Connection& c, std::string_view tenant_id);

struct SealedItem {
  std::string id;
  std::string owner_id;
  Bytes sealed;
};
// Ordered by id.
Result<std::vector<SealedItem>> sealed_items(Connection& c, std::string_view tenant_id);

// A person's roles (JSON list of role ids), firm and branches.
struct PersonRoles {
  std::string roles_json;
  std::string company_id;
  std::string branch_ids_json;
};
Result<std::optional<PersonRoles>> person_roles(Connection& c, std::string_view tenant_id,
                                                std::string_view person_id);
Result<std::optional<bool>> person_is_helper(Connection& c, std::string_view tenant_id, std::string_view person_id);
// (branch id, firm id) of every branch, by branch id.
Result<std::vector<std::pair<std::string, std::string>>> branch_firms(Connection& c, std::string_view tenant_id);
Result<std::vector<std::string>> firm_ids(Connection& c, std::string_view tenant_id);
// The cases an Aushilfe works on: tasks assigned to them that are open or
// closed on or after `since_date`, and appointments they staff on or after it.
Result<std::vector<std::string>> helper_cases(Connection& c, std::string_view tenant_id, std::string_view person_id,
                                              std::string_view since_date);

}  // namespace pelora::store::access
