#pragma once
// The process event that an executed action records in case_events: the
// type word goes to `kind`, the whole event to `payload_json`.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::store {

namespace case_events {
struct CaseCreated {
  std::string definition_id;
  std::uint32_t definition_version = 0;
  bool operator==(const CaseCreated&) const = default;
};
struct TaskStarted {
  std::string step;
  bool operator==(const TaskStarted&) const = default;
};
struct TaskCompleted {
  std::string step;
  bool operator==(const TaskCompleted&) const = default;
};
struct TaskSkipped {
  std::string step;
  std::string reason;
  bool operator==(const TaskSkipped&) const = default;
};
struct TaskReopened {
  std::string step;
  std::string reason;
  bool operator==(const TaskReopened&) const = default;
};
struct CaseDataUpdated {
  std::vector<std::string> changed;  // keys of the case fields that changed
  bool operator==(const CaseDataUpdated&) const = default;
};
struct DocumentRequested {
  std::string document;
  bool operator==(const DocumentRequested&) const = default;
};
}  // namespace case_events

struct CaseEventPayload : std::variant<case_events::CaseCreated, case_events::TaskStarted, case_events::TaskCompleted,
                                       case_events::TaskSkipped, case_events::TaskReopened,
                                       case_events::CaseDataUpdated, case_events::DocumentRequested> {
  using variant::variant;
  using CaseCreated = case_events::CaseCreated;
  using TaskStarted = case_events::TaskStarted;
  using TaskCompleted = case_events::TaskCompleted;
  using TaskSkipped = case_events::TaskSkipped;
  using TaskReopened = case_events::TaskReopened;
  using CaseDataUpdated = case_events::CaseDataUpdated;
  using DocumentRequested = case_events::DocumentRequested;
};

const json::Tagged& json_tagged(json::Type<CaseEventPayload>);

// The word stored in case_events.kind, also the payload's "type".
std::string_view event_kind(const CaseEventPayload& event);
std::string write_case_event(const CaseEventPayload& event);

}  // namespace pelora::store
