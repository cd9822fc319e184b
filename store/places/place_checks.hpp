#pragma once

// The small readers of one place, branch or room that deriving a case's
// place facts and checking tasks and bookings need. JSON columns come back
// as stored text for the caller to decode. They run on a connection and do
// no tenant guard of their own: the public store operations guard first.

#include <optional>
#include <string>
#include <string_view>

#include "store/db/statement.hpp"

namespace pelora::store::places {

// The feature values of a place (JSON object as stored); absent when unknown.
Result<std::optional<std::string>> place_features(Connection& c, std::string_view tenant_id, std::string_view place_id);
// The crematorium rules of a place as stored; absent when unknown.
Result<std::optional<std::string>> crematorium_rules(Connection& c, std::string_view tenant_id,
                                                     std::string_view place_id);

struct CrematoriumFacts {
  std::string features;
  std::string trips;
  std::string crematorium_rules;
};
// Absent when the place is unknown or is no crematorium.
Result<std::optional<CrematoriumFacts>> crematorium_facts(Connection& c, std::string_view tenant_id,
                                                          std::string_view place_id);

struct CemeteryFacts {
  std::string grave_kinds;
  std::string works;
  std::string rota;
};
Result<std::optional<CemeteryFacts>> cemetery_facts(Connection& c, std::string_view tenant_id,
                                                    std::string_view place_id);

// Whether the place may still be chosen; absent when unknown.
Result<std::optional<bool>> place_active(Connection& c, std::string_view tenant_id, std::string_view place_id);
Result<bool> branch_exists(Connection& c, std::string_view tenant_id, std::string_view branch_id);
Result<bool> place_exists(Connection& c, std::string_view tenant_id, std::string_view place_id);
// An appointment's place may name a place or a branch.
Result<bool> place_or_branch_exists(Connection& c, std::string_view tenant_id, std::string_view id);
// A free task's place: an unknown one is `UnknownLocation`.
Status check_task_place(Connection& c, std::string_view tenant_id, std::string_view place_id);

struct RoomCheck {
  std::string name;
  bool active = true;
};
// Name and active flag of a room; absent when unknown.
Result<std::optional<RoomCheck>> room(Connection& c, std::string_view tenant_id, std::string_view room_id);

// The stored JSON of one field of a case; absent when the field has no value.
Result<std::optional<std::string>> case_field_json(Connection& c, std::string_view tenant_id, std::string_view case_id,
                                                   std::string_view key);

struct OtherCase {
  std::string id;
  std::optional<std::string> number;
};
// Another live case (not `case_id`, not in the trash) whose field `field`
// holds exactly `value_json` and whose field `left_field` has no value; the
// lowest number first. Tells whether a cooling place is still taken.
Result<std::optional<OtherCase>> case_holding(Connection& c, std::string_view tenant_id, std::string_view case_id,
                                              std::string_view field, std::string_view value_json,
                                              std::string_view left_field);

}  // namespace pelora::store::places
