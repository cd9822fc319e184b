#include "store/codec/op_seen_json.hpp"

#include "domain/cases/field_value_json.hpp"
#include "support/json/json.hpp"

namespace pelora::store {

const json::Words& json_words(json::Type<StepState>) {
  static constexpr auto words = json::word_table<StepState>({{StepState::inactive, "inactive"},
                                                             {StepState::ready, "ready"},
                                                             {StepState::in_progress, "in_progress"},
                                                             {StepState::waiting, "waiting"},
                                                             {StepState::completed, "completed"},
                                                             {StepState::skipped, "skipped"},
                                                             {StepState::not_applicable, "not_applicable"},
                                                             {StepState::cancelled, "cancelled"},
                                                             {StepState::failed, "failed"}});
  static constexpr json::Words w{"StepState", words};
  return w;
}

const json::Words& json_words(json::Type<TaskStatus>) {
  static constexpr auto words = json::word_table<TaskStatus>({{TaskStatus::open, "open"},
                                                              {TaskStatus::completed, "completed"},
                                                              {TaskStatus::skipped, "skipped"},
                                                              {TaskStatus::not_applicable, "not_applicable"}});
  static constexpr json::Words w{"TaskStatus", words};
  return w;
}

const json::Record& json_record(json::Type<StepSeen>) {
  static constexpr json::Field fields[] = {
      json::field<&StepSeen::state>("state"),
      json::field<&StepSeen::reopen_count>("reopen_count"),
  };
  static constexpr json::Record record{"StepSeen", fields};
  return record;
}

const json::Record& json_record(json::Type<NoteSeen>) {
  static constexpr json::Field fields[] = {json::field<&NoteSeen::text>("text")};
  static constexpr json::Record record{"NoteSeen", fields};
  return record;
}

const json::Record& json_record(json::Type<OpSeen>) {
  // A field seen without a value is written as null; nothing is required.
  static constexpr json::Field fields[] = {
      json::codec_field<&OpSeen::fields, json::KeyedCodec<domain::FieldValueCodec, true>>("fields",
                                                                                          json::Presence::defaulted),
      json::field<&OpSeen::step>("step").defaulted(),
      json::field<&OpSeen::note>("note").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"OpSeen", fields};
  return record;
}

std::string write_op_seen(const OpSeen& seen) {
  return json::to_text(seen);
}

std::expected<OpSeen, json::Error> read_op_seen(std::string_view text) {
  return json::from_text<OpSeen>(text);
}

}  // namespace pelora::store
