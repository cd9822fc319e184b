#pragma once

// The check of a queued action against the acting person before it runs: may
// the person see the record the action concerns, and, for creating a case or
// moving it to another branch, may the person do that at the case's new
// place. A record the person may not see is reported as missing.

#include <optional>
#include <string>
#include <string_view>

#include "domain/cases/field_value.hpp"
#include "store/access/access_checks.hpp"

namespace pelora::store {

// What the check reads of an action.
struct ActionFacts {
  std::string kind;                    // the action's `type`, e.g. "update_case_data"
  std::optional<std::string> case_id;  // the case the action names (the new case's id for create_case)
  // The field values of create_case and update_case_data.
  const domain::FieldValues* data = nullptr;
  // The task of the task kinds when it is named by id.
  std::optional<std::string> task_id;
  std::optional<std::string> vehicle_id;      // add_task
  std::optional<std::string> appointment_id;  // the appointment edits
};

// The requirement an action kind carries when the actor gives none.
domain::Requirement action_requirement(std::string_view kind);

// The place of the record the action concerns (absent: nothing to place), or
// `Forbidden`, `UnknownCase`, `UnknownTask`, `UnknownAppointment`, or a
// lookup's error. Reads only.
Result<std::optional<domain::Place>> action_access(Connection& c, std::string_view tenant,
                                                   const std::optional<std::string>& actor_id,
                                                   const ActionFacts& action, const Actor& actor);

}  // namespace pelora::store
