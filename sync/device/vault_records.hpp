#pragma once

// The records with which a device keeps the people who signed in on it: the
// vault file with one entry per user, the secrets sealed in an entry, the
// signed-in user, and the marker and entry of unlocking without a password.
// Byte fields stay base64 text; the vault code decodes and checks them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/rights/rights.hpp"
#include "support/json/fwd.hpp"
#include "sync/pull/sight_records.hpp"

namespace pelora::sync {

// The signed-in user as the server reported it.
struct DeviceUser {
  std::string id;
  std::string name;
  std::string email;
  domain::Rights rights = domain::Rights::defaults();
  std::vector<std::string> roles;
  std::optional<domain::Access> access;
  bool operator==(const DeviceUser&) const = default;
};

namespace vault {

// One user's entry: the parameters of the Argon2id derivation and the sealed
// secrets.
struct Entry {
  std::string salt;  // base64 of 16 bytes
  std::uint32_t m_cost = 0;  // KiB
  std::uint32_t t_cost = 0;
  std::uint32_t p_cost = 0;
  std::string nonce;   // base64 of 24 bytes
  std::string sealed;  // base64 of the encrypted Secrets text
  bool bound = false;  // the derivation also takes the credential store's extra secret
  std::optional<std::string> rekey;
  std::optional<std::string> rekey_proof;
  std::optional<std::int64_t> last_contact;  // Unix seconds
  bool operator==(const Entry&) const = default;
};

const json::Record& json_record(json::Type<Entry>);

}  // namespace vault

// users.vault: one entry per user, by the trimmed, lower-cased e-mail address.
struct Vault {
  std::map<std::string, vault::Entry> users;
  bool operator==(const Vault&) const = default;
};

// What a vault entry's `sealed` text opens to.
struct Secrets {
  std::string db_key;  // base64 of 32 bytes
  std::string totp_secret;
  std::optional<std::int64_t> totp_last_step;
  std::string grant_token;
  DeviceUser user;
  std::optional<std::string> seal_key;
  std::optional<std::vector<Keyed>> seal_recipients;  // an empty list is not none
  std::vector<std::string> earlier_seal_keys;
  bool operator==(const Secrets&) const = default;
};

// unlock.json: the user for whom unlocking without a password is set up.
struct Marker {
  std::string email;
  bool operator==(const Marker&) const = default;
};

namespace unlock {

// The item the platform's protected store keeps for that user.
struct Entry {
  std::string email;
  std::string db_key;
  std::string grant_token;
  DeviceUser user;
  std::optional<std::string> seal_key;
  std::optional<std::vector<Keyed>> seal_recipients;
  bool operator==(const Entry&) const = default;
};

const json::Record& json_record(json::Type<Entry>);

}  // namespace unlock

const json::Record& json_record(json::Type<DeviceUser>);
const json::Record& json_record(json::Type<Vault>);
const json::Record& json_record(json::Type<Secrets>);
const json::Record& json_record(json::Type<Marker>);

}  // namespace pelora::sync
