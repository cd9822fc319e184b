#include "store/cases/field_json.hpp"

#include "domain/cases/cases_json.hpp"
#include "support/json/json.hpp"

namespace pelora::store {

Result<domain::FieldValue> decode_field_value(std::string_view json_text) {
  auto value = json::from_text<domain::FieldValue>(json_text);
  if (!value) return std::unexpected(Error::from_json(value.error().to_string()));
  return std::move(*value);
}

Result<std::string> encode_field_value(const domain::FieldValue& value) { return json::to_text(value); }

}  // namespace pelora::store
