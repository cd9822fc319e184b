#pragma once
// The rights, roles and access that the server last reported for each person
// using this device, kept in the meta table under "rights:" and the person's
// id, so that a person's data can be prepared right after an offline sign-in.
#include <optional>
#include <string_view>

#include "store/codec/kept_rights.hpp"
#include "store/db/statement.hpp"

namespace pelora::store {

// Replaces what was kept for the person.
Status keep_rights(Connection& c, std::string_view person_id, const KeptRights& kept);
// None when nothing is kept; a value that does not read is `Encoding`.
Result<std::optional<KeptRights>> kept_rights(Connection& c, std::string_view person_id);
// Removes the person from this device: its holder row and its kept rights.
Status forget_pc_holder(Connection& c, std::string_view tenant_id, std::string_view person_id);

}  // namespace pelora::store
