#pragma once

// The server's replies to a push of queued operations and to a request for a
// block of numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::sync {

namespace op_results {
struct Applied {};
struct Conflict {
  std::vector<std::string> conflict_ids;
  bool operator==(const Conflict&) const = default;
};
struct Rejected {
  std::optional<std::string> conflict_id;
  bool operator==(const Rejected&) const = default;
};
struct Deferred {};
struct Failed {};
inline bool operator==(const Applied&, const Applied&) { return true; }
inline bool operator==(const Deferred&, const Deferred&) { return true; }
inline bool operator==(const Failed&, const Failed&) { return true; }
const json::Record& json_record(json::Type<Conflict>);
const json::Record& json_record(json::Type<Rejected>);
}  // namespace op_results

// What became of one pushed operation, tagged by "status" (a word, or the
// variant's number).
struct OpResult : std::variant<op_results::Applied, op_results::Conflict, op_results::Rejected,
                               op_results::Deferred, op_results::Failed> {
  using variant::variant;
};

// The result of one pushed operation; its outcome's keys stand beside `op_id`.
struct OpReply {
  std::string op_id;
  OpResult outcome;
  bool operator==(const OpReply&) const = default;
};

struct PushReply {
  std::vector<OpReply> results;  // in the order the server lists them
  bool operator==(const PushReply&) const = default;
};

// A block of numbers the server reserved for the device.
struct NumbersReply {
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  bool operator==(const NumbersReply&) const = default;
};

const json::Tagged& json_tagged(json::Type<OpResult>);
const json::Record& json_record(json::Type<OpReply>);
const json::Record& json_record(json::Type<PushReply>);
const json::Record& json_record(json::Type<NumbersReply>);

}  // namespace pelora::sync
