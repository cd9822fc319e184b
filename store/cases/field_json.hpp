#pragma once

// The JSON form of a case field value in `case_fields.value_json`: an object
// tagged by `type` with the content under `value`, e.g.
// {"type":"ref","value":"b1"}. Reading is strict: the whole text must be one
// value of that form.

#include <string>
#include <string_view>

#include "domain/cases/field_value.hpp"
#include "store/codec/column_errors.hpp"
#include "store/db/statement.hpp"

namespace pelora::store {

// The value, or `Encoding` carrying the reader's message. Reads the compact
// texts the store writes itself without the general reader, for the lists
// that read thousands of them; `decode_field_value` of the codec layer is the
// general form.
Result<domain::FieldValue> decode_case_field(std::string_view json_text);
// The text the store keeps in `value_json`.
Result<std::string> encode_field_value(const domain::FieldValue& value);

}  // namespace pelora::store
