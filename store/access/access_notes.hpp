#pragma once

// Notes of who opened or saved a case document, a file or an invoice PDF, in
// the tenant's activity log, without filling it with repeats; and the right
// requests ("Recht anfragen") a person has made.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/cases/case_records.hpp"
#include "store/db/store.hpp"
#include "support/json/value.hpp"

namespace pelora::store {

struct AccessNote {
  json::Value details;  // its member `way`: "geöffnet", "heruntergeladen"
  std::string area;
  std::string target_id;
  std::string target_label;
  std::string summary;
  std::optional<std::string> case_id;
  std::optional<std::string> device_time;
};

struct ActingPerson {
  std::string id;
  std::string name;
};

// The same person noting the same target the same way within this many
// minutes (either side of the note's time) is a repeat.
inline constexpr int kAccessNoteWindowMinutes = 10;

// True when a line was written, false for a repeat.
Result<bool> note_access(Store& store, std::string_view tenant, const ActingPerson& person,
                         const std::optional<std::string>& device_name, const AccessNote& note);

struct ActivityLine {
  std::int64_t seq = 0;
  std::string at;
  std::optional<std::string> device_time;
  std::string actor_id, actor_name;
  std::optional<std::string> device_name;
  std::string kind, area, target_id, target_label;
  std::optional<std::string> case_id;
  std::string summary;
  std::string details_json;
};
// The access notes of a case, newest first.
Result<std::vector<ActivityLine>> access_notes(Store& store, std::string_view tenant, std::string_view case_id);

// The person's right requests that are open or were closed since `since`, newest first.
Result<std::vector<TaskRecord>> right_requests(Store& store, std::string_view tenant, std::string_view person_id,
                                               std::string_view since);

}  // namespace pelora::store
