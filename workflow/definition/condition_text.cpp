#include "workflow/definition/condition_text.hpp"

#include "support/json/value.hpp"

namespace pelora::workflow {

namespace {

using domain::Applicability;

std::string value_text(const json::Value& v, const domain::FieldDecl* decl) {
  if (v.is_bool()) return v.as_bool() ? "ja" : "nein";
  if (v.is_string()) {
    if (decl)
      for (const domain::ChoiceOption& o : decl->options)
        if (o.key == v.as_string()) return o.label;
    return v.as_string();
  }
  return json::to_text(v);
}

std::string values_text(const std::vector<json::Value>& values, const domain::FieldDecl* decl) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += " oder ";
    out += value_text(values[i], decl);
  }
  return out;
}

std::string condition_text(const Applicability& c, const domain::Schema& schema) {
  const domain::FieldDecl* decl = schema.field(c.field);
  const bool multi = decl && decl->type == domain::FieldKind::MultiChoice;
  std::string text = schema.field_label(c.field);
  switch (c.stated_test()) {
    case Applicability::TestKind::OneOf:
      text += multi ? " enthält " : ": ";
      text += values_text(c.one_of, decl);
      break;
    case Applicability::TestKind::NotOneOf:
      text += multi ? " enthält nicht " : " ist nicht ";
      text += values_text(c.not_one_of, decl);
      break;
    case Applicability::TestKind::Filled:
      text += *c.filled ? " ist ausgefüllt" : " ist leer";
      break;
    case Applicability::TestKind::After:
      text += " liegt nach " + schema.field_label(*c.after);
      break;
    case Applicability::TestKind::Contradictory:
      break;
  }
  return text;
}

}  // namespace

std::vector<std::string> condition_texts(const Applicability& condition, const domain::Schema& schema) {
  std::vector<std::string> out;
  out.reserve(1 + condition.or_.size());
  out.push_back(condition_text(condition, schema));
  for (const Applicability& alternative : condition.or_) out.push_back(condition_text(alternative, schema));
  return out;
}

bool fields_changed(const std::vector<std::string>& first_keys, const std::vector<std::string>& second_keys,
                    const domain::FieldValues& before, const domain::FieldValues& after) {
  auto changed = [&](const std::string& key) {
    const std::optional<domain::FieldValue> was = domain::field_values::get(before, key);
    if (!was) return false;
    const std::optional<domain::FieldValue> now = domain::field_values::get(after, key);
    return !now || !(*now == *was);
  };
  for (const std::string& k : first_keys)
    if (changed(k)) return true;
  for (const std::string& k : second_keys)
    if (changed(k)) return true;
  return false;
}

}  // namespace pelora::workflow
