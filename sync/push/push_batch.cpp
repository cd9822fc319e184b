#include "sync/push/push_batch.hpp"

#include "domain/cases/field_value_json.hpp"
#include "store/codec/action_json.hpp"
#include "store/codec/op_seen_json.hpp"
#include "support/json/codec_field.hpp"
#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<OpPdf>) {
  using Values = json::KeyedCodec<domain::FieldValueCodec>;
  static constexpr json::Field fields[] = {
      json::field<&OpPdf::document_id>("document_id"),     json::field<&OpPdf::template_name>("template"),
      json::codec_field<&OpPdf::values, Values>("values"), json::field<&OpPdf::sha256>("sha256"),
      json::field<&OpPdf::rendered_with>("rendered_with"), json::field<&OpPdf::bytes_b64>("bytes_b64"),
  };
  static constexpr json::Record record{"OpPdf", fields};
  return record;
}

const json::Record& json_record(json::Type<OpFile>) {
  static constexpr json::Field fields[] = {
      json::field<&OpFile::sha256>("sha256"),
      json::field<&OpFile::bytes_b64>("bytes_b64"),
  };
  static constexpr json::Record record{"OpFile", fields};
  return record;
}

const json::Record& json_record(json::Type<Op>) {
  static constexpr json::Field fields[] = {
      json::field<&Op::op_id>("op_id"),
      json::field<&Op::device_seq>("device_seq"),
      json::field<&Op::case_id>("case_id"),
      json::field<&Op::action>("action"),
      json::field<&Op::seen>("seen"),
      json::field<&Op::actor_id>("actor_id"),
      json::field<&Op::actor_name>("actor_name"),
      json::field<&Op::device_time>("device_time"),
      json::field<&Op::pdfs>("pdfs"),
      json::field<&Op::files>("files"),
      json::field<&Op::replayed>("replayed"),
  };
  static constexpr json::Record record{"Op", fields};
  return record;
}

const json::Record& json_record(json::Type<PushBatch>) {
  static constexpr json::Field fields[] = {json::field<&PushBatch::ops>("ops")};
  static constexpr json::Record record{"PushBatch", fields};
  return record;
}

std::vector<std::string> files_named_by(const store::Action& action) {
  if (const auto* add = std::get_if<store::actions::AddAttachment>(&action)) {
    std::vector<std::string> files{add->sha256};
    if (add->thumb_sha256) files.push_back(*add->thumb_sha256);
    return files;
  }
  if (const auto* sign = std::get_if<store::actions::SignDocument>(&action))
    return {sign->png_sha256, sign->pdf_sha256};
  return {};
}

std::string write_push_body(const PushBatch& batch) {
  return json::to_pretty_text(batch);
}

}  // namespace pelora::sync
