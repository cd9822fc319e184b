#pragma once
// Recording a process event of a case in `case_events`, inside the
// transaction of the action that caused it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/codec/case_event.hpp"
#include "store/db/statement.hpp"

namespace pelora::store {

struct CaseEventInsert {
  std::string tenant_id;
  std::string case_id;
  std::int64_t logical_time = 0;
  std::string kind;
  std::string payload_json;
  std::string actor;
  std::string recorded_at;
  std::optional<std::string> device_name;
  std::optional<std::string> device_time;
};

// One row; SQL failures (a logical time taken twice, an unknown case) are
// returned.
Status insert_case_event(Connection& c, const CaseEventInsert& event);

// The row of a process event: its kind is the event's type word and its
// payload the event's JSON.
CaseEventInsert case_event_row(std::string tenant_id, std::string case_id, std::int64_t logical_time,
                               const CaseEventPayload& event, std::string actor, std::string recorded_at,
                               std::optional<std::string> device_name, std::optional<std::string> device_time);

}  // namespace pelora::store
