#include "sync/push/push_reply.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

namespace op_results {

const json::Record& json_record(json::Type<Conflict>) {
  static constexpr json::Field fields[] = {json::field<&Conflict::conflict_ids>("conflict_ids")};
  static constexpr json::Record record{"OpResult::Conflict", fields, true};
  return record;
}

const json::Record& json_record(json::Type<Rejected>) {
  static constexpr json::Field fields[] = {json::field<&Rejected::conflict_id>("conflict_id")};
  static constexpr json::Record record{"OpResult::Rejected", fields, true};
  return record;
}

}  // namespace op_results

const json::Tagged& json_tagged(json::Type<OpResult>) {
  static constexpr std::string_view words[] = {"applied", "conflict", "rejected", "deferred", "failed"};
  static constexpr auto variants = json::variants<OpResult>(words);
  static constexpr json::Tagged t{"OpResult", json::Tagging::internal, "status", {}, words, variants};
  return t;
}

const json::Record& json_record(json::Type<OpReply>) {
  static constexpr json::Field fields[] = {
      json::field<&OpReply::op_id>("op_id"),
      json::flatten<&OpReply::outcome>(),
  };
  static constexpr json::Record record{"OpReply", fields};
  return record;
}

const json::Record& json_record(json::Type<PushReply>) {
  static constexpr json::Field fields[] = {json::field<&PushReply::results>("results")};
  static constexpr json::Record record{"PushReply", fields};
  return record;
}

const json::Record& json_record(json::Type<NumbersReply>) {
  static constexpr json::Field fields[] = {
      json::field<&NumbersReply::first>("first"),
      json::field<&NumbersReply::last>("last"),
  };
  static constexpr json::Record record{"NumbersReply", fields};
  return record;
}

}  // namespace pelora::sync
