#include "store/codec/request_change_json.hpp"

#include <iterator>

#include "support/json/json.hpp"
#include "support/json/unit_words.hpp"

namespace pelora::store {

namespace {

using RA = RequestAnswer;

constexpr auto kSourceWords = json::word_table<AnswerSource>(
    {{AnswerSource::hand, "hand"}, {AnswerSource::mail, "mail"}, {AnswerSource::sent, "sent"}});
constexpr json::Words kSources{"AnswerSource", kSourceWords};

}  // namespace

const json::Words& unit_words(json::Type<AnswerSource>) {
  return kSources;
}

const json::Record& json_record(json::Type<SentPart>) {
  static constexpr json::Field fields[] = {
      json::field<&SentPart::part>("part"),
      json::field<&SentPart::first>("first").defaulted().skip_if_none(),
      json::field<&SentPart::second>("second").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"SentPart", fields};
  return record;
}

const json::Record& json_record(json::Type<RequestChange>) {
  static constexpr json::Field fields[] = {
      json::field<&RequestChange::party>("party"),
      json::field<&RequestChange::round>("round").defaulted().skip_if_none(),
      json::field<&RequestChange::answer>("answer"),
      json::field<&RequestChange::source>("source"),
      json::field<&RequestChange::reason>("reason").defaulted().skip_if_none(),
      json::field<&RequestChange::at>("at"),
  };
  static constexpr json::Record record{"RequestChange", fields};
  return record;
}

namespace {

// Optional texts of answers are left out when absent and may be missing
// anywhere, also at the end of the array form.
#define PART(V, m) json::field<&RA::V::m>(#m).defaulted().skip_if_none()

constexpr json::Field kAsked[] = {
    json::field<&RA::Asked::round>("round").defaulted(),
    PART(Asked, part),
};
constexpr json::Field kSent[] = {
    json::field<&RA::Sent::round>("round"),
    json::field<&RA::Sent::to>("to"),
    json::field<&RA::Sent::parts>("parts"),
    json::field<&RA::Sent::unsure>("unsure").defaulted().skip_if_false(),
};
constexpr json::Field kAccepted[] = {
    json::field<&RA::Accepted::dates>("dates"),
    PART(Accepted, part),
    PART(Accepted, by),
    PART(Accepted, by_ref),
};
constexpr json::Field kDeclined[] = {PART(Declined, part)};
constexpr json::Field kCounter[] = {
    json::field<&RA::Counter::at>("at"),
    PART(Counter, part),
    PART(Counter, by),
    PART(Counter, by_ref),
};
constexpr json::Field kCounterRejected[] = {PART(CounterRejected, part)};
constexpr json::Field kReopened[] = {PART(Reopened, part)};
constexpr json::Field kPhoned[] = {
    json::field<&RA::Phoned::dates>("dates"), json::field<&RA::Phoned::by>("by"),
    json::field<&RA::Phoned::on>("on"),       json::field<&RA::Phoned::advisor>("advisor"),
    json::field<&RA::Phoned::hint>("hint"),
};
#undef PART

constexpr json::Record rAsked{"RequestAnswer::Asked", kAsked, true};
constexpr json::Record rSent{"RequestAnswer::Sent", kSent, true};
constexpr json::Record rAccepted{"RequestAnswer::Accepted", kAccepted, true};
constexpr json::Record rDeclined{"RequestAnswer::Declined", kDeclined, true};
constexpr json::Record rCounter{"RequestAnswer::Counter", kCounter, true};
constexpr json::Record rCounterRejected{"RequestAnswer::CounterRejected", kCounterRejected, true};
constexpr json::Record rReopened{"RequestAnswer::Reopened", kReopened, true};
constexpr json::Record rPhoned{"RequestAnswer::Phoned", kPhoned, true};

}  // namespace

namespace answers {
const json::Record& json_record(json::Type<Asked>) {
  return rAsked;
}
const json::Record& json_record(json::Type<Sent>) {
  return rSent;
}
const json::Record& json_record(json::Type<Accepted>) {
  return rAccepted;
}
const json::Record& json_record(json::Type<Declined>) {
  return rDeclined;
}
const json::Record& json_record(json::Type<Counter>) {
  return rCounter;
}
const json::Record& json_record(json::Type<CounterRejected>) {
  return rCounterRejected;
}
const json::Record& json_record(json::Type<Reopened>) {
  return rReopened;
}
const json::Record& json_record(json::Type<Phoned>) {
  return rPhoned;
}
}  // namespace answers

namespace {
constexpr std::string_view kKindWords[] = {
    "asked",    "sent",         "accepted",      "declined", "counter", "counter_rejected",
    "reopened", "rest_without", "stale_checked", "phoned",   "unclear"};
constexpr auto kVariants = json::variants<RequestAnswer>(kKindWords);
constexpr json::Tagged kAnswer{"RequestAnswer", json::Tagging::internal, "kind", {}, kKindWords, kVariants};
}  // namespace

const json::Tagged& json_tagged(json::Type<RequestAnswer>) {
  return kAnswer;
}

}  // namespace pelora::store
