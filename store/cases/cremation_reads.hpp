#pragma once

// What the trip plan of the cremation chain reads: the cases waiting for a
// transfer or their urn, the state of a rule's newest task, the tenant's
// drivers, and the trip appointments.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/cases/case_records.hpp"
#include "store/cases/process_definition.hpp"
#include "store/codec/seat_records.hpp"
#include "store/db/store.hpp"

namespace pelora::store {

struct CaseSnapshot {
  CaseRecord record;
  std::map<std::string, std::string> step_states;
  std::map<std::string, std::vector<std::string>> step_candidates;
};

// The cases outside the trash and the archive, created at or after `since`,
// that are a cremation without urn received or a planned transfer not yet
// taken over; oldest first. Each definition version is read once a call,
// with `reader`.
Result<std::vector<CaseSnapshot>> cremation_candidates(Store& store, const DefinitionReader& reader,
                                                       std::string_view tenant, std::string_view since);

struct RuleTaskState {
  std::string status;
  std::optional<std::string> delivery;
  std::optional<std::string> delivery_note;
  bool operator==(const RuleTaskState&) const = default;
};
// The newest task the rule made in the case.
Result<std::optional<RuleTaskState>> rule_task_state(Store& store, std::string_view tenant, std::string_view case_id,
                                                     std::string_view rule_id);

struct DriverSettings {
  std::vector<std::string> driver_ids;
  std::optional<std::string> driver_activity_id;
  bool operator==(const DriverSettings&) const = default;
};
// Never fails on a stored value: no settings and an unreadable list give no drivers.
Result<DriverSettings> driver_settings(Store& store, std::string_view tenant);

// A trip's appointment: the trip's day is the trip key before its first "#"
// (the whole key when it has none); a state that is not stored or does not
// read is the empty state.
struct TripRow {
  std::string day;
  std::string appointment_id;
  bool cancelled = false;
  TripState trip_state;
  bool operator==(const TripRow&) const = default;
};
// The trips whose key is at or after `trip_key`, by start, then id.
Result<std::vector<TripRow>> trips_from(Store& store, std::string_view tenant, std::string_view trip_key);

}  // namespace pelora::store
