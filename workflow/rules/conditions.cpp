#include "workflow/rules/conditions.hpp"

#include <algorithm>

#include "workflow/definition/condition_text.hpp"
#include "workflow/rules/civil_time.hpp"
#include "workflow/rules/due_time.hpp"

namespace pelora::workflow::rules {
namespace {

using domain::ConditionResult;
using Kind = ConditionKey::Kind;

bool step_in(const StepStates& steps, const std::string& id, bool any_finished) {
  auto it = steps.find(id);
  if (it == steps.end()) return false;
  return any_finished ? finished(it->second) : it->second == StepState::completed;
}

bool has_value(domain::ValueLookup lookup, const std::optional<std::string>& key) {
  return key && lookup(*key).has_value();
}

bool task_done(const EvalContext& ctx, const std::string& key) {
  if (auto it = ctx.tasks.find(key); it != ctx.tasks.end()) return it->second.status != TaskStatus::open;
  auto rule = std::find_if(ctx.rules.begin(), ctx.rules.end(), [&](const TaskRule& r) { return r.id == key; });
  if (rule == ctx.rules.end()) return false;
  if (domain::row_merge::evaluate_all(rule->when, ctx.lookup) == ConditionResult::Fails) return true;
  if (has_value(ctx.lookup, rule->unless)) return true;
  if (first_unmet_dependency(rule->depends_on, {DepKind::Trigger, DepKind::Hard}, ctx)) return false;
  return done_by_field(*rule, ctx.lookup, ctx.region);
}

bool key_holds(const EvalContext& ctx, const ConditionKey& key) {
  switch (key.kind()) {
    case Kind::StepCompleted:
      return step_in(ctx.steps, key.text(), true);
    case Kind::StepFinished:
      return step_in(ctx.steps, key.text(), false);
    case Kind::FieldPresent: {
      auto v = ctx.lookup(key.text());
      return v && (ctx.any_value || !v->is(domain::FieldValue::Kind::Unknown));
    }
    case Kind::Never:
      return false;
    case Kind::Task:
      return task_done(ctx, key.text());
  }
  return false;
}

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) {
    if (!out.empty()) out += " oder ";
    out += p;
  }
  return out;
}

}  // namespace

bool holds(const EvalContext& ctx, const Condition& condition) {
  if (const ConditionKey* key = condition.key()) return key_holds(ctx, *key);
  if (const domain::Applicability* a = condition.field_condition())
    return a->evaluate(ctx.lookup) == ConditionResult::Holds;
  const auto& any = condition.any()->any_of;
  return std::any_of(any.begin(), any.end(), [&](const Condition& c) { return holds(ctx, c); });
}

bool counts(const Dependency& dependency, domain::ValueLookup lookup) {
  return dependency.when.empty() || domain::row_merge::evaluate_all(dependency.when, lookup) == ConditionResult::Holds;
}

bool first_unmet_dependency(const std::vector<Dependency>& dependencies, DepKinds kinds, const EvalContext& ctx) {
  return std::any_of(dependencies.begin(), dependencies.end(), [&](const Dependency& d) {
    if (!kinds.has(d.kind) || !counts(d, ctx.lookup)) return false;
    return std::any_of(d.all_of.begin(), d.all_of.end(), [&](const Condition& c) { return !holds(ctx, c); });
  });
}

std::vector<UnmetCondition> unmet_conditions(const std::vector<Condition>& all_of, DepKind kind,
                                             const EvalContext& ctx) {
  std::vector<UnmetCondition> out;
  for (const Condition& c : all_of)
    if (!holds(ctx, c)) out.push_back({c, kind});
  return out;
}

std::vector<UnmetCondition> unmet_dependency_conditions(const std::vector<Dependency>& dependencies, DepKinds kinds,
                                                        const EvalContext& ctx) {
  std::vector<UnmetCondition> out;
  for (const Dependency& d : dependencies) {
    if (!kinds.has(d.kind) || !counts(d, ctx.lookup)) continue;
    auto unmet = unmet_conditions(d.all_of, d.kind, ctx);
    out.insert(out.end(), std::make_move_iterator(unmet.begin()), std::make_move_iterator(unmet.end()));
  }
  return out;
}

bool applies(const TaskRule& rule, domain::ValueLookup lookup) {
  return domain::row_merge::evaluate_all(rule.when, lookup) == ConditionResult::Holds &&
         !has_value(lookup, rule.unless);
}

bool done_by_field(const TaskRule& rule, domain::ValueLookup lookup, domain::HolidayRegion region) {
  if (!rule.done_when) return false;
  auto value = lookup(*rule.done_when);
  if (rule.done_in_time) {
    if (auto due = due_at(rule, lookup, region)) {
      auto at = value_instant(value);
      return at && *at <= *due;
    }
  }
  return value.has_value();
}

std::string condition_label(const Definition& definition, const domain::Schema& schema, const Condition& condition) {
  if (const ConditionKey* key = condition.key()) {
    switch (key->kind()) {
      case Kind::StepCompleted:
      case Kind::StepFinished: {
        const Step* s = definition.step(key->text());
        return s ? s->name : key->text();
      }
      case Kind::FieldPresent:
        return schema.field_label(key->text());
      case Kind::Never:
        return "nie";
      case Kind::Task: {
        const std::vector<TaskRule> rules = definition.task_rules();
        auto it = std::find_if(rules.begin(), rules.end(), [&](const TaskRule& r) { return r.id == key->text(); });
        return it != rules.end() ? it->title : key->text();
      }
    }
  }
  if (const domain::Applicability* a = condition.field_condition()) return join(condition_texts(*a, schema));
  std::vector<std::string> parts;
  for (const Condition& c : condition.any()->any_of) parts.push_back(condition_label(definition, schema, c));
  return join(parts);
}

}  // namespace pelora::workflow::rules
