#include "sync/pull/sight_records.hpp"

#include "domain/rights/rights_json.hpp"
#include "store/codec/case_mark_json.hpp"
#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<MaskedCase>) {
  static constexpr json::Field fields[] = {
      json::field<&MaskedCase::id>("id"),
      json::field<&MaskedCase::company_id>("company_id"),
      json::field<&MaskedCase::marks>("marks").defaulted(),
      json::field<&MaskedCase::cooling>("cooling").defaulted(),
  };
  static constexpr json::Record record{"MaskedCase", fields};
  return record;
}

const json::Record& json_record(json::Type<PersonSight>) {
  static constexpr json::Field fields[] = {
      json::field<&PersonSight::email>("email"),
      json::field<&PersonSight::person_id>("person_id"),
      json::field<&PersonSight::name>("name"),
      json::field<&PersonSight::rights>("rights"),
      json::field<&PersonSight::roles>("roles").defaulted(),
      json::field<&PersonSight::access>("access"),
  };
  static constexpr json::Record record{"PersonSight", fields};
  return record;
}

const json::Record& json_record(json::Type<Keyed>) {
  static constexpr json::Field fields[] = {
      json::field<&Keyed::person>("person"),
      json::field<&Keyed::email>("email").defaulted(),
      json::field<&Keyed::public_key>("public"),
      json::field<&Keyed::sight>("sight"),
      json::field<&Keyed::key_proof>("key_proof").defaulted(),
  };
  static constexpr json::Record record{"Keyed", fields};
  return record;
}

const json::Record& json_record(json::Type<StaffingGroup>) {
  static constexpr json::Field fields[] = {
      json::field<&StaffingGroup::id>("id"),
      json::field<&StaffingGroup::name>("name"),
      json::field<&StaffingGroup::min_present>("min_present"),
      json::field<&StaffingGroup::members>("members"),
  };
  static constexpr json::Record record{"StaffingGroup", fields};
  return record;
}

}  // namespace pelora::sync
