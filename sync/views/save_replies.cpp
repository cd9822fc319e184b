#include "sync/views/save_replies.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<EntityReply>) {
  static constexpr json::Field fields[] = {
      json::field<&EntityReply::id>("id"),
  };
  static constexpr json::Record record{"EntityReply", fields};
  return record;
}

const json::Record& json_record(json::Type<BranchReply>) {
  using B = BranchReply;
  static constexpr json::Field fields[] = {
      json::field<&B::id>("id"),
      json::field<&B::name>("name"),
      json::field<&B::company_id>("company_id").defaulted(),
  };
  static constexpr json::Record record{"BranchReply", fields};
  return record;
}

const json::Record& json_record(json::Type<LayoutReply>) {
  using L = LayoutReply;
  static constexpr json::Field fields[] = {
      json::field<&L::id>("id"),
      json::field<&L::version>("version").defaulted(),
      json::field<&L::retired>("retired").defaulted(),
  };
  static constexpr json::Record record{"LayoutReply", fields};
  return record;
}

const json::Record& json_record(json::Type<AssetReply>) {
  using A = AssetReply;
  static constexpr json::Field fields[] = {
      json::field<&A::sha256>("sha256"),
  };
  static constexpr json::Record record{"AssetReply", fields};
  return record;
}

const json::Record& json_record(json::Type<LayoutUploadReply>) {
  using L = LayoutUploadReply;
  static constexpr json::Field fields[] = {
      json::field<&L::id>("id"),
      json::field<&L::fields>("fields"),
      json::field<&L::skipped>("skipped"),
  };
  static constexpr json::Record record{"LayoutUploadReply", fields};
  return record;
}

}  // namespace pelora::sync
