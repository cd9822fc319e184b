#include "domain/cases/field_value.hpp"

namespace pelora::domain {

const std::string* FieldValue::as_text() const {
  const auto* t = std::get_if<Text>(&value);
  return t ? &t->text : nullptr;
}

const std::string* FieldValue::as_ref() const {
  const auto* r = std::get_if<Ref>(&value);
  return r ? &r->id : nullptr;
}

bool FieldValue::operator==(const FieldValue& other) const {
  return value == other.value;
}

bool same_value(const std::optional<FieldValue>& a, const std::optional<FieldValue>& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

}  // namespace pelora::domain
