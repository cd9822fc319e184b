#pragma once
// The rights, roles and access that the server last reported for a person
// using this device, kept in the meta table under "rights:" and the person's id.
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/rights/rights_json.hpp"
#include "support/json/error.hpp"

namespace pelora::store {

struct KeptRights {
  domain::RawRights rights;
  std::vector<std::string> roles;
  std::optional<domain::RawAccess> access;
};

const json::Record& json_record(json::Type<KeptRights>);

std::string write_kept_rights(const KeptRights& kept);
std::expected<KeptRights, json::Error> read_kept_rights(std::string_view text);
std::string kept_rights_key(std::string_view person_id);

}  // namespace pelora::store
