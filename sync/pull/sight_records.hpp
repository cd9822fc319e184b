#pragma once

// What the people who use a device may see, as the server sends it: cases and
// bookings masked from the person who pulls, the people of a shared PC with
// their rights, the sealing keys of the vault's recipients, and the staffing
// groups.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/rights/rights.hpp"
#include "domain/rights/visibility.hpp"
#include "store/codec/case_mark.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

// A case (or a booked appointment) the person may not see: only a mark of it
// stays on the device.
struct MaskedCase {
  std::string id;
  std::optional<std::string> company_id;
  std::vector<store::CaseMark> marks;
  std::optional<store::CoolingView> cooling;
  bool operator==(const MaskedCase&) const = default;
};

struct PersonSight {
  std::string email;
  std::string person_id;
  std::string name;
  domain::Rights rights;
  std::vector<std::string> roles;
  domain::Access access;
  bool operator==(const PersonSight&) const = default;
};

// One recipient of the secrets sealed in the vault.
struct Keyed {
  std::string person;
  std::string email;
  std::string public_key;  // key "public"
  std::optional<domain::Visibility> sight;
  std::optional<std::string> key_proof;
  bool operator==(const Keyed&) const = default;
};

struct StaffingGroup {
  std::string id;
  std::string name;
  std::uint32_t min_present = 0;  // members to be present at the same time
  std::vector<std::string> members;
  bool operator==(const StaffingGroup&) const = default;
};

const json::Record& json_record(json::Type<MaskedCase>);
const json::Record& json_record(json::Type<PersonSight>);
const json::Record& json_record(json::Type<Keyed>);
const json::Record& json_record(json::Type<StaffingGroup>);

}  // namespace pelora::sync
