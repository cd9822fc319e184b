#include "store/codec/correction_values.hpp"

#include "domain/cases/field_value_json.hpp"
#include "support/json/json.hpp"

namespace pelora::store {

CorrectionValues correction_values(const json::Value* values) {
  CorrectionValues out;
  if (values == nullptr || !values->is_object()) return out;
  for (const auto& [key, value] : values->as_object()) {
    auto& slot = out[key];
    slot.reset();
    if (value.is_null()) continue;
    json::TreeReader t(json::TreeReader::Source::parsed);
    domain::FieldValue v;
    if (domain::FieldValueCodec::read(value, v, t)) slot = std::move(v);
  }
  return out;
}

CorrectionValues correction_values_of_payload(const json::Value& payload) {
  if (!payload.is_object()) return {};
  const json::Value* korrektur = payload.find("korrektur");
  if (korrektur == nullptr || !korrektur->is_object()) return {};
  return correction_values(korrektur->find("values"));
}

}  // namespace pelora::store
