#include "domain/schema/schema.hpp"

#include <algorithm>

namespace pelora::domain {

Schema::Schema(const std::vector<FieldDecl>& declarations) {
  for (const FieldDecl& d : declarations) fields_.insert_or_assign(d.key, d);
}

const FieldDecl* Schema::field(std::string_view key) const {
  auto it = fields_.find(key);
  return it == fields_.end() ? nullptr : &it->second;
}

bool Schema::condition_holds(std::string_view key, ValueLookup lookup) const {
  const FieldDecl* d = field(key);
  if (!d) return true;
  return row_merge::evaluate_all(d->visible_when, lookup) == ConditionResult::Holds;
}

std::string Schema::field_label(std::string_view key) const {
  if (key == "case.created") return "Angelegt";
  if (key == "case.assignees") return "Zuständig";
  if (key == kFullNameKey) return "Name";
  if (key == kCaseNumberKey) return "Fallnummer";
  if (const FieldDecl* d = field(key)) return d->label;
  if (key == kClientNameKey) return "Auftraggeber";
  return std::string(key);
}

std::string Schema::field_caption(std::string_view key, ValueLookup lookup) const {
  if (const FieldDecl* d = field(key)) return d->caption(lookup);
  return field_label(key);
}

std::optional<std::string> Schema::step_field_text(std::string_view path, ValueLookup lookup) const {
  if (const FieldDecl* d = field(path)) return d->caption(lookup);
  return std::nullopt;
}

bool Schema::has_value_key(std::string_view key) const {
  return field(key) || key == kFullNameKey || key == kCaseNumberKey || key == kClientNameKey;
}

bool is_derived_key(std::string_view key) {
  return key == kFullNameKey || key == kCaseNumberKey;
}
bool is_client_name_key(std::string_view key) {
  return key == kClientNameKey;
}

bool Schema::check_rule(std::string_view key, ValueLookup lookup) const {
  std::optional<FieldValue> v = lookup(key);
  if (!v) return false;
  const FieldDecl* d = field(key);
  if (!d) return true;
  if (const std::string* t = v->as_text(); t && d->type == FieldKind::Choice) {
    for (const ChoiceOption& o : d->options) {
      if (o.key == *t) return !o.leaves_open;
    }
    return true;
  }
  if (const auto* rows = v->as_list()) {
    if (!d->rows || !d->rows->done) return true;
    const std::string& done = *d->rows->done;
    return std::all_of(rows->begin(), rows->end(), [&](const ListRow& r) { return r.values.contains(done); });
  }
  return true;
}

const std::string* Schema::options_for(const FieldDecl& decl, const FieldValue& value) {
  if (decl.type == FieldKind::Ref && decl.entity == RefEntity::Location) return value.as_ref();
  if (decl.type == FieldKind::Choice && decl.place_kind) {
    const std::string* t = value.as_text();
    if (!t) return nullptr;
    for (const ChoiceOption& o : decl.options) {
      if (o.key == *t) return o.place ? &*o.place : nullptr;
    }
  }
  return nullptr;
}

Schema Schema::for_rows(std::string_view list_key) const {
  Schema copy = *this;
  if (const FieldDecl* list = field(list_key)) {
    for (const FieldDecl& sub : list->fields) copy.fields_.insert_or_assign(sub.key, sub);
  }
  return copy;
}

const std::string& FieldDecl::caption(ValueLookup lookup) const {
  for (const LabelRule& r : label_when) {
    if (row_merge::evaluate_all(r.when, lookup) == ConditionResult::Holds) return r.label;
  }
  return label;
}

std::optional<FieldDecl::RowPlaces> FieldDecl::row_places() const {
  if (!rows) return std::nullopt;
  const FieldDecl* first = nullptr;
  const FieldDecl* last = nullptr;
  for (const FieldDecl& sub : fields) {
    if (sub.type == FieldKind::Ref && sub.entity == RefEntity::Location) {
      if (!first) first = &sub;
      last = &sub;
    }
  }
  if (!first) return std::nullopt;
  return RowPlaces{first, last};
}

namespace fields {
const FieldDecl* find(const std::vector<FieldDecl>& list, std::string_view key) {
  for (const FieldDecl& d : list) {
    if (d.key == key) return &d;
  }
  return nullptr;
}
}  // namespace fields

bool keys_in_deceased(const IdCardTargets& t) {
  for (const auto* target : {&t.last_name, &t.first_name, &t.address, &t.birth_date}) {
    if (!*target) continue;
    const std::string& k = **target;
    if (k.size() < 9 || !k.starts_with("deceased.")) return false;
  }
  return true;
}

}  // namespace pelora::domain
