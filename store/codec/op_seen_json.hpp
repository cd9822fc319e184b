#pragma once
// The JSON text of what the acting person saw, kept beside each queued
// action and pushed with it: {"fields":{..},"step":{..}|null,"note":{..}}.
#include <expected>
#include <string>
#include <string_view>

#include "store/codec/op_seen.hpp"
#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::store {

const json::Words& json_words(json::Type<StepState>);
const json::Words& json_words(json::Type<TaskStatus>);
const json::Record& json_record(json::Type<StepSeen>);
const json::Record& json_record(json::Type<NoteSeen>);
const json::Record& json_record(json::Type<OpSeen>);

std::string write_op_seen(const OpSeen& seen);
std::expected<OpSeen, json::Error> read_op_seen(std::string_view text);

}  // namespace pelora::store
