#pragma once

// Reads of the parish offices, the clergy linked to them and the cemetery
// administrations that cemeteries are assigned to. Retired rows
// (`active` = 0) are read too; their lists of towns read leniently.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/statement.hpp"

namespace pelora::store::parish {

struct Office {
  std::string id, name, confession;
  std::optional<std::string> email, phone, note;
  std::vector<std::string> towns;
  bool active = true;
  std::optional<std::string> address, fax, website;
  bool operator==(const Office&) const = default;
};

struct Clergy {
  std::string id, name;
  std::optional<std::string> email, phone, note;
  bool active = true;
  std::string salutation;
  std::optional<std::string> title, address, mobile;
  bool operator==(const Clergy&) const = default;
};

struct OfficeClergy {
  std::string clergy_id;
  bool in_distribution = true;
  bool operator==(const OfficeClergy&) const = default;
};

Result<std::optional<Office>> office(Connection& c, std::string_view tenant_id, std::string_view id);
Result<std::vector<Office>> offices(Connection& c, std::string_view tenant_id);
Result<std::vector<OfficeClergy>> office_clergy(Connection& c, std::string_view tenant_id, std::string_view office_id);
Result<std::vector<Clergy>> clergy(Connection& c, std::string_view tenant_id);

// The cemetery administration a cemetery is assigned to; absent when none is set.
Result<std::optional<std::string>> cemetery_office_id(Connection& c, std::string_view tenant_id,
                                                      std::string_view cemetery_id);
// The place a cemetery's rules group it with (`group_of`); absent when the
// place is unknown, its rules do not read or name no group.
Result<std::optional<std::string>> cemetery_group(Connection& c, std::string_view tenant_id, std::string_view place_id);
// The mode of an administration that exists and is active.
Result<std::optional<std::string>> active_office_mode(Connection& c, std::string_view tenant_id,
                                                      std::string_view office_id);
// The mode of the administration a cemetery is assigned to, active or not.
Result<std::optional<std::string>> cemetery_office_mode(Connection& c, std::string_view tenant_id,
                                                        std::string_view cemetery_id);

}  // namespace pelora::store::parish
