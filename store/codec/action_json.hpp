#pragma once
// The JSON text of a queued action: kept in the queue of waiting changes and
// pushed to the server unchanged. The writer puts "type" first and the
// variant's keys in their declared order; the reader takes the tag anywhere,
// unknown keys, the array form and the other tolerances that texts coming
// from the server rely on.
#include <expected>
#include <string>
#include <string_view>

#include "store/codec/action.hpp"
#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::store {

const json::Tagged& json_tagged(json::Type<Action>);
const json::Record& json_record(json::Type<AssignTaskFields>);
const json::Words& unit_words(json::Type<Resolution>);
const json::Words& unit_words(json::Type<DeregistrationWay>);

// The action's text. Date-times inside a patch must be `writable`
// (field_value_json.hpp); every value read from JSON or entered by a user is.
std::string write_action(const Action& action);
// Reads one action text; the whole action is buffered once, in one pass,
// before its variant is read. Errors met while the text is read carry their
// position, errors of the variant's fields none.
std::expected<Action, json::Error> read_action(std::string_view text);

}  // namespace pelora::store
