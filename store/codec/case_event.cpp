#include "store/codec/case_event.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

namespace case_events {

#define RECORD(T, ...)                                                           \
  const json::Record& json_record(json::Type<T>) {                               \
    static constexpr json::Field fields[] = {__VA_ARGS__};                       \
    static constexpr json::Record record{"CaseEventPayload::" #T, fields, true}; \
    return record;                                                               \
  }

RECORD(CaseCreated, json::field<&CaseCreated::definition_id>("definition_id"),
       json::field<&CaseCreated::definition_version>("definition_version"))
RECORD(TaskStarted, json::field<&TaskStarted::step>("step"))
RECORD(TaskCompleted, json::field<&TaskCompleted::step>("step"))
RECORD(TaskSkipped, json::field<&TaskSkipped::step>("step"), json::field<&TaskSkipped::reason>("reason"))
RECORD(TaskReopened, json::field<&TaskReopened::step>("step"), json::field<&TaskReopened::reason>("reason"))
RECORD(CaseDataUpdated, json::field<&CaseDataUpdated::changed>("changed"))
RECORD(DocumentRequested, json::field<&DocumentRequested::document>("document"))

#undef RECORD

}  // namespace case_events

namespace {
constexpr std::string_view kWords[] = {"case_created",  "task_started",      "task_completed",    "task_skipped",
                                       "task_reopened", "case_data_updated", "document_requested"};
constexpr auto kVariants = json::variants<CaseEventPayload>(kWords);
constexpr json::Tagged kEvent{"CaseEventPayload", json::Tagging::internal, "type", {}, kWords, kVariants};
}  // namespace

const json::Tagged& json_tagged(json::Type<CaseEventPayload>) {
  return kEvent;
}

std::string_view event_kind(const CaseEventPayload& event) {
  return kWords[event.index()];
}

std::string write_case_event(const CaseEventPayload& event) {
  return json::to_text(event);
}

}  // namespace pelora::store
