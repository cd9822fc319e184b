#include "domain/cases/case.hpp"

namespace pelora::domain {
namespace {

const FieldValue* stored(const FieldValues& values, std::string_view key) {
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

std::optional<std::string> text_of(const FieldValues& values, std::string_view key) {
  const FieldValue* v = stored(values, key);
  if (!v) return std::nullopt;
  const std::string* t = v->as_text();
  if (!t) return std::nullopt;
  return *t;
}

std::optional<FieldValue> name_from(const FieldValues& values, std::string_view first, std::string_view last) {
  auto name = full_name(text_of(values, first), text_of(values, last));
  if (!name) return std::nullopt;
  return FieldValue::text(std::move(*name));
}

}  // namespace

std::optional<std::string> full_name(const std::optional<std::string>& first, const std::optional<std::string>& last) {
  if (!first && !last) return std::nullopt;
  if (!first) return *last;
  if (!last) return *first;
  return *first + " " + *last;
}

namespace row_merge {

std::optional<FieldValue> resolve_key(const Case& c, std::string_view key) {
  if (key == kFullNameKey) return name_from(c.fields, "deceased.first_name", "deceased.last_name");
  if (key == kCaseNumberKey) {
    if (!c.number) return std::nullopt;
    return FieldValue::text(*c.number);
  }
  if (key == kClientNameKey) {
    if (const FieldValue* v = stored(c.fields, key)) return *v;
    return name_from(c.fields, "client.first_name", "client.last_name");
  }
  return field_values::get(c.fields, key);
}

}  // namespace row_merge

namespace field_values {

std::optional<FieldValue> get(const FieldValues& values, std::string_view key) {
  if (const FieldValue* v = stored(values, key)) return *v;
  return std::nullopt;
}

}  // namespace field_values

std::optional<FieldValue> DeclaredLookup::operator()(std::string_view key) const {
  if (declared->contains(key)) return field_values::get(*values, key);
  return fallback(key);
}

}  // namespace pelora::domain
