#pragma once

// Reads of the stored process definitions, the active definition of each
// process and the tenant's own choice values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/statement.hpp"

namespace pelora::store::definitions {

// The definition document of one version; `UnknownDefinition` without it.
Result<std::string> definition_json(Connection& c, std::string_view tenant_id, std::string_view id,
                                    std::uint32_t version);
// Every stored version of a definition, ascending.
Result<std::vector<std::uint32_t>> versions(Connection& c, std::string_view tenant_id, std::string_view id);

struct Active {
  std::string process;
  std::string definition_id;
  std::uint32_t definition_version = 0;
  bool operator==(const Active&) const = default;
};
// The active definition of a process; absent when it has none.
Result<std::optional<Active>> active_of_process(Connection& c, std::string_view tenant_id, std::string_view process);
// The active version of a definition; absent when it is not active.
Result<std::optional<std::uint32_t>> active_version(Connection& c, std::string_view tenant_id,
                                                    std::string_view definition_id);
// Every active definition, the main process ("sterbefall") first, then by name.
Result<std::vector<Active>> all_active(Connection& c, std::string_view tenant_id);

Result<std::optional<std::uint32_t>> whats_new_seen(Connection& c, std::string_view tenant_id,
                                                    std::string_view user_id, std::string_view definition_id);

struct ChoiceValue {
  std::string field;
  std::string key;
  std::string label;
  bool removed = false;
  std::string added_by;
  std::string added_at;
};
Result<std::vector<ChoiceValue>> choice_values(Connection& c, std::string_view tenant_id);

}  // namespace pelora::store::definitions
