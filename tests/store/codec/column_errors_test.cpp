// Unreadable texts of JSON columns: the loads that report them fail with the
// store's encoding error and never crash; the lenient ones read as absent.
#include "store/codec/column_errors.hpp"

#include <gtest/gtest.h>

#include "store/codec/case_event.hpp"

namespace pelora::store {
namespace {

template <class T>
std::string message_of(const std::expected<T, Error>& r) {
  return r ? std::string("ok") : r.error().message();
}

TEST(ColumnErrors, ReportedLoadsFailWithTheEncodingError) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {message_of(decode_action(R"({"type":"restore_case"})")), "encoding: missing field `case_id`"},
      {message_of(decode_action("")), "encoding: EOF while parsing a value at line 1 column 0"},
      {message_of(decode_action(R"({"type":"restore_case","case_id":"c"})")), "ok"},
      {message_of(decode_op_seen(R"({"step":{"state":"ready"}})")), "encoding: missing field `reopen_count` at"},
      {message_of(decode_field_value(R"({"type":"bool","value":1})")),
       "encoding: invalid type: integer `1`, expected a boolean at"},
      {message_of(decode_field_values("[]")), "encoding: invalid type: sequence, expected a map at"},
      {message_of(decode_case_marks(R"([{"kind":"kuehlplatz"}])")), "encoding: missing field `place`"},
      {message_of(decode_kept_rights("{}")), "encoding: missing field `rights` at"},
  };
  for (const auto& [message, expected] : rows) EXPECT_TRUE(message.starts_with(expected)) << message;
  EXPECT_EQ(decode_action("x").error().code(), ErrorCode::Encoding);
}

TEST(CaseEventJson, PayloadsAndKinds) {
  using E = CaseEventPayload;
  const std::vector<std::pair<E, std::string>> rows = {
      {E::CaseCreated{"bestattung", 4294967295},
       R"({"type":"case_created","definition_id":"bestattung","definition_version":4294967295})"},
      {E::TaskStarted{"s1"}, R"({"type":"task_started","step":"s1"})"},
      {E::TaskCompleted{"s1"}, R"({"type":"task_completed","step":"s1"})"},
      {E::TaskSkipped{"s1", "entfällt"}, R"({"type":"task_skipped","step":"s1","reason":"entfällt"})"},
      {E::TaskReopened{"s1", "r"}, R"({"type":"task_reopened","step":"s1","reason":"r"})"},
      {E::CaseDataUpdated{}, R"({"type":"case_data_updated","changed":[]})"},
      {E::DocumentRequested{"vollmacht"}, R"({"type":"document_requested","document":"vollmacht"})"},
  };
  for (const auto& [event, text] : rows) {
    EXPECT_EQ(write_case_event(event), text);
    EXPECT_TRUE(text.starts_with(std::string(R"({"type":")") + std::string(event_kind(event)) + "\"")) << text;
  }
}

}  // namespace
}  // namespace pelora::store
