#include "workflow/definition/definition.hpp"

#include <algorithm>

#include "support/json/value.hpp"

namespace pelora::workflow {

namespace {

constexpr std::string_view kCoronerWhere = "cremation.coroner_where";

// Every string value of `v` except those whose nearest enclosing object key
// is `path` or `key`; an array passes its own key on to its elements.
void collect_strings(const json::Value& v, std::string_view key, std::set<std::string>& out) {
  switch (v.kind()) {
    case json::Value::Kind::string:
      if (key != "path" && key != "key") out.insert(v.as_string());
      break;
    case json::Value::Kind::array:
      for (const json::Value& e : v.as_array()) collect_strings(e, key, out);
      break;
    case json::Value::Kind::object:
      for (const auto& [k, e] : v.as_object()) collect_strings(e, k, out);
      break;
    default:
      break;
  }
}

bool is_staff_ref(const domain::FieldDecl& d) {
  return d.type == domain::FieldKind::Ref && d.entity == domain::RefEntity::Staff;
}

// A staff reference, or a list whose one sub-field is one.
bool holds_staff(const domain::FieldDecl& d) {
  if (is_staff_ref(d)) return true;
  return d.type == domain::FieldKind::List && d.fields.size() == 1 && is_staff_ref(d.fields.front());
}

template <class T, class Pred>
const T* first_of(const std::vector<T>& list, Pred pred) {
  auto it = std::find_if(list.begin(), list.end(), pred);
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

domain::ConditionResult Document::applies(domain::ValueLookup lookup) const {
  return domain::row_merge::evaluate_all(applies_when, lookup);
}

std::vector<TaskRule> Definition::task_rules() const {
  if (!tasks.empty()) return tasks;
  return deadlines_to_task_rules(deadlines);
}

const TaskRule* Definition::task_rule(const std::vector<TaskRule>& rules, std::string_view task_key) {
  const std::string_view id = key_before_colon(task_key);
  return first_of(rules, [&](const TaskRule& r) { return r.id == id; });
}

const Step* Definition::step(std::string_view id) const {
  return first_of(steps, [&](const Step& s) { return s.id == id; });
}

domain::Schema Definition::field_schema() const {
  return domain::Schema(fields);
}

std::optional<std::pair<std::string, std::string>> Definition::coroner_pair() const {
  if (coroner_on_site) return std::pair{coroner_on_site->field, coroner_on_site->value};
  if (domain::fields::find(fields, kCoronerWhere))
    return std::pair{std::string(kCoronerWhere), std::string("krematorium")};
  return std::nullopt;
}

std::set<std::string> Definition::unreferenced_choice_fields() const {
  std::set<std::string> candidates;
  for (const domain::FieldDecl& d : fields) {
    if (d.type != domain::FieldKind::Choice || d.options_from || d.place_kind) continue;
    if (std::any_of(d.options.begin(), d.options.end(), [](const auto& o) { return o.place.has_value(); })) continue;
    candidates.insert(d.key);
  }
  if (candidates.empty()) return candidates;
  std::set<std::string> named;
  collect_strings(to_json_value(), {}, named);
  std::erase_if(candidates, [&](const std::string& k) { return named.contains(k); });
  return candidates;
}

Definition Definition::with_active_version(const Definition& active) const {
  Definition out = *this;
  if (active.id != id) return out;

  for (Step& s : out.steps) {
    const Step* t = active.step(s.id);
    if (!t) continue;
    s.name = t->name;
    std::vector<StepField> merged;
    merged.reserve(s.fields.size());
    for (const StepField& f : t->fields)
      if (auto o = f.overlay(s.fields)) merged.push_back(std::move(*o));
    const std::optional<std::string> last_page = t->fields.empty() ? std::nullopt : t->fields.back().page;
    for (const StepField& f : s.fields) {
      if (first_of(t->fields, [&](const StepField& tf) { return tf.path == f.path; })) continue;
      StepField kept = f;
      kept.page = last_page;
      merged.push_back(std::move(kept));
    }
    s.fields = std::move(merged);
    s.page_short_names = t->page_short_names;
    s.assignee_from = t->assignee_from;
    s.family = t->family;
  }

  for (domain::FieldDecl& d : out.fields) {
    if (!d.prefill_from) {
      if (const auto* a =
              first_of(active.fields, [&](const domain::FieldDecl& x) { return x.key == d.key && x.type == d.type; }))
        d.prefill_now = a->prefill_now;
    }
    if (holds_staff(d)) {
      if (const auto* a =
              first_of(active.fields, [&](const domain::FieldDecl& x) { return x.key == d.key && holds_staff(x); })) {
        d.prefill_me = a->prefill_me;
        if (d.prefill_me) {
          d.prefill_from.reset();
          d.prefill_when.clear();
        }
      }
    }
  }

  out.notify = active.notify;

  for (Choice& c : out.choices) {
    if (const Choice* a = first_of(active.choices, [&](const Choice& x) { return x.id == c.id; })) {
      c.label = a->label;
      c.summary = a->summary;
    }
  }
  return out;
}

}  // namespace pelora::workflow
