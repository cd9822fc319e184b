#pragma once

// What the staffing list keeps beside seats and requests: the management's
// answers to "Chef springt ein?", its refusals of a person for a seat, and
// the notes of what the list did.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store {

struct StaffingAnswer {
  std::string owner;
  std::string field;
  std::uint32_t seat = 0;
  std::string at;
  bool chef = false;
  std::string answered_by;
  std::string answered_at;
  bool voided = false;
  std::uint32_t round = 0;
  bool operator==(const StaffingAnswer&) const = default;
};

struct ReplanRefusal {
  std::string owner;
  std::string field;
  std::uint32_t seat = 0;
  std::string staff_id;
  std::string at;
  bool operator==(const ReplanRefusal&) const = default;
};

// All answers and all refusals of the tenant, in no particular order.
Result<std::vector<StaffingAnswer>> staffing_answers(Store& store, std::string_view tenant);
Result<std::vector<ReplanRefusal>> replan_refusals(Store& store, std::string_view tenant);
// Adds a note with its own new id, at the time the caller gives.
Status add_staffing_note(Store& store, std::string_view tenant, std::string_view text, std::string_view at);

}  // namespace pelora::store
