#pragma once

// The history of a case as its events record it, and the event of its
// creation.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"
#include "support/json/value.hpp"

namespace pelora::store {

struct CaseEvent {
  std::int64_t seq = 0;
  std::string kind;
  json::Value payload;
  std::string actor;
  std::string recorded_at;
  std::optional<std::string> device_name;
  std::optional<std::string> device_time;
};

// Every event of the case in ascending `seq`.
Result<std::vector<CaseEvent>> case_events(Store& store, std::string_view tenant, std::string_view case_id);
// The first "case_created" event of the case, if any.
Result<std::optional<CaseEvent>> case_created_event(Store& store, std::string_view tenant, std::string_view case_id);

}  // namespace pelora::store
