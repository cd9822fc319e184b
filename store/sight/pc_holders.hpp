#pragma once

// Reads of a shared device's holders: the people who signed in on it, with
// the visibility their last pull named and the public half of their seal
// key, and the items sealed to them.

#include <optional>
#include <string>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store::sight {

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
Result<std::vector<PcHolder>> pc_holders(const Tenant& t);

struct SealKeyHolder {
  std::string person_id;
  std::string seal_key;
  std::optional<std::string> visibility_json;
};
// The holders with a seal key, by person id.
Result<std::vector<SealKeyHolder>> holders_with_seal_key(const Tenant& t);

struct SealedItem {
  std::string id;
  std::string owner_id;
  Bytes sealed;
};
// Ordered by id.
Result<std::vector<SealedItem>> sealed_items(const Tenant& t);

}  // namespace pelora::store::sight
