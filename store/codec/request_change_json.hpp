#pragma once
// The JSON form of a recorded request answer: the change with its party,
// round, answer (tagged by "kind"), source, reason and time.
#include "store/codec/request_change.hpp"
#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::store {

const json::Tagged& json_tagged(json::Type<RequestAnswer>);
const json::Record& json_record(json::Type<RequestChange>);
const json::Record& json_record(json::Type<SentPart>);
const json::Words& unit_words(json::Type<AnswerSource>);

}  // namespace pelora::store
