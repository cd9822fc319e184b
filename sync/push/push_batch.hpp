#pragma once
// What the device sends to the server's push: its queued operations, each with the
// action, what the acting person saw, the documents rendered for it and the stored
// files it names.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "domain/cases/field_value.hpp"
#include "store/codec/action.hpp"
#include "store/codec/op_seen.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

// A document rendered on the device by the operation.
struct OpPdf {
  std::string document_id;
  std::string template_name;
  std::map<std::string, domain::FieldValue> values;  // the document was rendered from
  std::string sha256;
  std::string rendered_with;  // empty when unknown
  std::string bytes_b64;
  bool operator==(const OpPdf&) const = default;
};

// A stored file the action refers to.
struct OpFile {
  std::string sha256;
  std::string bytes_b64;
  bool operator==(const OpFile&) const = default;
};

struct Op {
  std::string op_id;
  std::uint64_t device_seq = 0;
  std::string case_id;
  store::Action action;
  store::OpSeen seen;
  std::string actor_id;
  std::string actor_name;
  std::string device_time;
  std::vector<OpPdf> pdfs;
  std::vector<OpFile> files;
  bool replayed = false;  // acknowledged before and sent again after a restore
  bool operator==(const Op&) const = default;
};

// The body of one push: the operations in queue order.
struct PushBatch {
  std::vector<Op> ops;
  bool operator==(const PushBatch&) const = default;
};

const json::Record& json_record(json::Type<OpPdf>);
const json::Record& json_record(json::Type<OpFile>);
const json::Record& json_record(json::Type<Op>);
const json::Record& json_record(json::Type<PushBatch>);

// The stored files an action names, in the order they are sent: an attachment and then
// its thumbnail, a signature's image and then its document; none for other actions.
std::vector<std::string> files_named_by(const store::Action& action);

// The request body: indented by two blanks per level.
std::string write_push_body(const PushBatch& batch);

}  // namespace pelora::sync
