#pragma once

// Small row readers of the case tables (`cases`, `case_step_states`,
// `case_choices`, `case_events`) and the lookups that validating and showing
// case field values need. The case head is read by `read_case_head`, the case
// lists by `case_table_rows` and the trash blockers by `case_trash`. They run
// on a connection and do no tenant guard of their own: the public store
// operations that use them guard first.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/statement.hpp"

namespace pelora::store::cases {

// The free note of a case; absent when the case or its note is missing.
Result<std::optional<std::string>> note(Connection& c, std::string_view tenant_id, std::string_view case_id);
// Where the case's paper file is (true: "Akte auswärts"); absent without the case.
Result<std::optional<bool>> file_away(Connection& c, std::string_view tenant_id, std::string_view case_id);

struct TrashStamp {
  std::string trashed_at;
  std::optional<std::string> trashed_by;
  std::optional<std::string> reason;
};
// The trash stamp; absent for a live (or missing) case.
Result<std::optional<TrashStamp>> trash_stamp(Connection& c, std::string_view tenant_id, std::string_view case_id);
Result<std::optional<bool>> is_trashed(Connection& c, std::string_view tenant_id, std::string_view case_id);

Result<std::optional<std::uint32_t>> reopen_count(Connection& c, std::string_view tenant_id, std::string_view case_id,
                                                  std::string_view step_id);

// Who assigned a step last and whether that came from the step's assignee
// field (the newest `task_assigned` event of the step).
struct LastAssignment {
  std::optional<std::string> by;
  std::optional<bool> from_field;
  bool operator==(const LastAssignment&) const = default;
};
Result<std::optional<LastAssignment>> last_assignment(Connection& c, std::string_view tenant_id,
                                                      std::string_view case_id, std::string_view step_id);

// The times a case field changed, the device's time where the change came
// from a device, in the order of the case's history.
Result<std::vector<std::string>> field_change_times(Connection& c, std::string_view tenant_id,
                                                    std::string_view case_id, std::string_view field_key);

// The display name of a place reference: a branch's name wins over a
// location's with the same id.
Result<std::optional<std::string>> place_name(Connection& c, std::string_view tenant_id, std::string_view id);

// The tables a reference field may point at.
enum class EntityTable { ParishOffices, Staff, Vehicles, Carriers, Products, Rooms, Locations };
Result<bool> entity_exists(Connection& c, EntityTable table, std::string_view tenant_id, std::string_view id);

Result<std::optional<std::string>> room_kind(Connection& c, std::string_view tenant_id, std::string_view room_id);
// The documents a case has (distinct document ids of its versions).
Result<std::set<std::string>> document_ids(Connection& c, std::string_view tenant_id, std::string_view case_id);

}  // namespace pelora::store::cases
