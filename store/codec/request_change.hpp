#pragma once
// The answer of a party to a request of its case, as recorded by the queued
// action record_request_answer.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pelora::store {

enum class AnswerSource : unsigned char { hand, mail, sent };
// The same words under the name the request records give them.
using RequestSource = AnswerSource;

struct SentPart {
  std::string part;
  std::optional<std::string> first;
  std::optional<std::string> second;
  bool operator==(const SentPart&) const = default;
};

// The variants of RequestAnswer, each with its fields in written order.
namespace answers {

struct Asked {
  std::string round;
  std::optional<std::string> part;
  bool operator==(const Asked&) const = default;
};
struct Sent {
  std::string round;
  std::vector<std::string> to;
  std::vector<SentPart> parts;
  bool unsure = false;
  bool operator==(const Sent&) const = default;
};
struct Accepted {
  std::vector<std::string> dates;
  std::optional<std::string> part;
  std::optional<std::string> by;
  std::optional<std::string> by_ref;
  bool operator==(const Accepted&) const = default;
};
struct Declined {
  std::optional<std::string> part;
  bool operator==(const Declined&) const = default;
};
struct Counter {
  std::string at;
  std::optional<std::string> part;
  std::optional<std::string> by;
  std::optional<std::string> by_ref;
  bool operator==(const Counter&) const = default;
};
struct CounterRejected {
  std::optional<std::string> part;
  bool operator==(const CounterRejected&) const = default;
};
struct Reopened {
  std::optional<std::string> part;
  bool operator==(const Reopened&) const = default;
};
struct RestWithout {
  bool operator==(const RestWithout&) const = default;
};
struct StaleChecked {
  bool operator==(const StaleChecked&) const = default;
};
struct Phoned {
  std::vector<std::string> dates;
  std::string by;
  std::string on;
  std::string advisor;
  std::string hint;
  bool operator==(const Phoned&) const = default;
};
struct Unclear {
  bool operator==(const Unclear&) const = default;
};

}  // namespace answers

struct RequestAnswer : std::variant<answers::Asked, answers::Sent, answers::Accepted, answers::Declined,
                                    answers::Counter, answers::CounterRejected, answers::Reopened, answers::RestWithout,
                                    answers::StaleChecked, answers::Phoned, answers::Unclear> {
  using variant::variant;
  using Asked = answers::Asked;
  using Sent = answers::Sent;
  using Accepted = answers::Accepted;
  using Declined = answers::Declined;
  using Counter = answers::Counter;
  using CounterRejected = answers::CounterRejected;
  using Reopened = answers::Reopened;
  using RestWithout = answers::RestWithout;
  using StaleChecked = answers::StaleChecked;
  using Phoned = answers::Phoned;
  using Unclear = answers::Unclear;
};

struct RequestChange {
  std::string party;
  std::optional<std::string> round;
  RequestAnswer answer;
  AnswerSource source = AnswerSource::hand;
  std::optional<std::string> reason;
  std::string at;
  bool operator==(const RequestChange&) const = default;
};

}  // namespace pelora::store
