#include "sync/device/vault_records.hpp"

#include "domain/rights/rights_json.hpp"
#include "support/json/json.hpp"

namespace pelora::sync {

namespace vault {

const json::Record& json_record(json::Type<Entry>) {
  static constexpr json::Field fields[] = {
      json::field<&Entry::salt>("salt"),
      json::field<&Entry::m_cost>("m_cost"),
      json::field<&Entry::t_cost>("t_cost"),
      json::field<&Entry::p_cost>("p_cost"),
      json::field<&Entry::nonce>("nonce"),
      json::field<&Entry::sealed>("sealed"),
      json::field<&Entry::bound>("bound").defaulted(),
      json::field<&Entry::rekey>("rekey").defaulted(),
      json::field<&Entry::rekey_proof>("rekey_proof").defaulted(),
      json::field<&Entry::last_contact>("last_contact").defaulted(),
  };
  static constexpr json::Record record{"Entry", fields};
  return record;
}

}  // namespace vault

namespace unlock {

const json::Record& json_record(json::Type<Entry>) {
  static constexpr json::Field fields[] = {
      json::field<&Entry::email>("email"),
      json::field<&Entry::db_key>("db_key"),
      json::field<&Entry::grant_token>("grant_token"),
      json::field<&Entry::user>("user"),
      json::field<&Entry::seal_key>("seal_key").defaulted(),
      json::field<&Entry::seal_recipients>("seal_recipients").defaulted(),
  };
  static constexpr json::Record record{"Entry", fields};
  return record;
}

}  // namespace unlock

const json::Record& json_record(json::Type<DeviceUser>) {
  static constexpr json::Field fields[] = {
      json::field<&DeviceUser::id>("id"),
      json::field<&DeviceUser::name>("name"),
      json::field<&DeviceUser::email>("email"),
      json::field<&DeviceUser::rights>("rights").defaulted(),
      json::field<&DeviceUser::roles>("roles").defaulted(),
      json::field<&DeviceUser::access>("access").defaulted(),
  };
  static constexpr json::Record record{"DeviceUser", fields};
  return record;
}

const json::Record& json_record(json::Type<Vault>) {
  static constexpr json::Field fields[] = {json::field<&Vault::users>("users")};
  static constexpr json::Record record{"Vault", fields};
  return record;
}

// `totp_last_step` has no default in the array form: its element must be
// there, null allowed.
const json::Record& json_record(json::Type<Secrets>) {
  static constexpr json::Field fields[] = {
      json::field<&Secrets::db_key>("db_key"),
      json::field<&Secrets::totp_secret>("totp_secret"),
      json::field<&Secrets::totp_last_step>("totp_last_step"),
      json::field<&Secrets::grant_token>("grant_token"),
      json::field<&Secrets::user>("user"),
      json::field<&Secrets::seal_key>("seal_key").defaulted(),
      json::field<&Secrets::seal_recipients>("seal_recipients").defaulted(),
      json::field<&Secrets::earlier_seal_keys>("earlier_seal_keys").defaulted(),
  };
  static constexpr json::Record record{"Secrets", fields};
  return record;
}

const json::Record& json_record(json::Type<Marker>) {
  static constexpr json::Field fields[] = {json::field<&Marker::email>("email")};
  static constexpr json::Record record{"Marker", fields};
  return record;
}

}  // namespace pelora::sync
