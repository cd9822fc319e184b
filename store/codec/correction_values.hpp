#pragma once
// The corrected field values that a "message_sent" case event carries under
// korrektur.values, read from the parsed payload.
#include <map>
#include <optional>
#include <string>

#include "domain/cases/field_value.hpp"
#include "support/json/fwd.hpp"

namespace pelora::store {

using CorrectionValues = std::map<std::string, std::optional<domain::FieldValue>>;

// Every member of the object, in key order: null, and a value that does not
// read as a field value, both give no value (the key stays). Anything but an
// object (or nothing) gives no entries. Never fails.
CorrectionValues correction_values(const json::Value* values);

// The corrections of a message_sent payload ({"korrektur":{"values":{..}}}).
CorrectionValues correction_values_of_payload(const json::Value& payload);

}  // namespace pelora::store
