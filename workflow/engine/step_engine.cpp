#include "workflow/engine/step_engine.hpp"

#include <algorithm>

#include "workflow/rules/conditions.hpp"
#include "workflow/rules/staff_refs.hpp"

namespace pelora::workflow::engine {
namespace {

using domain::ConditionResult;
using domain::ValueLookup;
namespace ev = store::case_events;

using Error = std::unexpected<EngineError>;

Error invalid(const std::string& step, const store::CaseEventPayload& event, StepState state) {
  return Error(EngineError{engine_errors::InvalidTransition{step, std::string(store::event_kind(event)), state}});
}

bool automatic_human(const Step& s) {
  return s.kind == StepKind::HumanTask && s.automation == AutomationLevel::Automatic;
}

// One evaluation over working copies of the step states and tasks.
class Run {
 public:
  explicit Run(const CaseSnapshot& snap) : snap_(snap), def_(snap.definition), steps_(snap.steps), tasks_(snap.tasks) {}

  std::expected<void, EngineError> apply(const store::CaseEventPayload& event);
  void evaluate_steps();
  void documents(const store::CaseEventPayload& event);

  EngineResult result() && {
    EngineResult r{{}, std::move(steps_)};
    r.changes.reserve(out_.size());
    for (ChangeKind& c : out_) r.changes.push_back({std::move(c), snap_.logical_time});
    return r;
  }

 private:
  rules::EvalContext context() const { return {snap_.lookup, def_.rules, steps_, tasks_, snap_.region}; }
  ConditionResult applies(const Step& s) const { return s.applies(snap_.lookup); }

  void set_state(const Step& s, StepState to) {
    StepState& at = steps_.at(s.id);
    out_.push_back(changes::StepStateChange{s.id, at, to});
    at = to;
  }

  std::vector<std::string> missing(const Step& s) const { return s.missing_fields(snap_.lookup, def_.schema); }

  bool blocked(const Step& s) const {
    if (rules::first_unmet_dependency(s.depends_on, {DepKind::Hard, DepKind::Soft, DepKind::Trigger}, context()))
      return true;
    std::size_t cursor = 0;
    while (auto path = s.next_missing_field(cursor, snap_.lookup, def_.schema)) {
      const StepField& f = s.fields[cursor - 1];
      if (!f.read_only) return true;
    }
    return false;
  }

  bool completes_by_itself(const Step& s) const { return automatic_human(s) && missing(s).empty() && !blocked(s); }

  void choice_made(const Step& s) {
    const auto& choices = def_.definition.choices;
    auto choice = std::find_if(choices.begin(), choices.end(), [&](const Choice& c) {
      return std::find(c.steps.begin(), c.steps.end(), s.id) != c.steps.end();
    });
    if (choice == choices.end()) return;
    for (const std::string& other : choice->steps) {
      if (other == s.id) continue;
      auto it = steps_.find(other);
      if (it != steps_.end() && (it->second == StepState::in_progress || it->second == StepState::completed)) return;
    }
    out_.push_back(changes::ChoiceMade{choice->id, s.id});
  }

  std::expected<const Step*, EngineError> human_step(const std::string& id, const store::CaseEventPayload& event,
                                                     bool blocked_automatic_accepted) const {
    const Step* s = def_.definition.step(id);
    if (!s) return Error(EngineError{engine_errors::UnknownStep{id}});
    const bool human = s->kind == StepKind::HumanTask &&
                       (s->automation != AutomationLevel::Automatic || (blocked_automatic_accepted && blocked(*s)));
    if (!human) return invalid(id, event, steps_.at(id));
    return s;
  }

  std::expected<void, EngineError> save_test() const {
    for (const Step& s : def_.definition.steps) {
      std::vector<std::string> keys;
      for (const StepField& f : s.fields) {
        if (!f.required_to_save || !f.required_when_holds(snap_.lookup)) continue;
        if (!def_.schema.condition_holds(f.path, snap_.lookup) || snap_.lookup(f.path)) continue;
        keys.push_back(f.path);
      }
      if (!keys.empty()) return Error(EngineError{engine_errors::MissingFields{s.id, std::move(keys)}});
    }
    return {};
  }

  bool pass();

  const CaseSnapshot& snap_;
  PreparedDefinition def_{snap_.definition};
  StepStates steps_;
  TaskMap tasks_;
  std::vector<ChangeKind> out_;
};

std::expected<void, EngineError> Run::apply(const store::CaseEventPayload& event) {
  return std::visit(
      [&](const auto& e) -> std::expected<void, EngineError> {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, ev::TaskStarted>) {
          auto s = human_step(e.step, event, false);
          if (!s) return Error(std::move(s.error()));
          if (steps_.at(e.step) != StepState::ready) return invalid(e.step, event, steps_.at(e.step));
          set_state(**s, StepState::in_progress);
          choice_made(**s);
        } else if constexpr (std::is_same_v<E, ev::TaskCompleted>) {
          auto s = human_step(e.step, event, true);
          if (!s) return Error(std::move(s.error()));
          const StepState was = steps_.at(e.step);
          if (was != StepState::ready && was != StepState::in_progress) return invalid(e.step, event, was);
          if (auto keys = missing(**s); !keys.empty())
            return Error(EngineError{engine_errors::MissingFields{e.step, std::move(keys)}});
          set_state(**s, StepState::completed);
          if (was == StepState::ready) choice_made(**s);
        } else if constexpr (std::is_same_v<E, ev::TaskSkipped>) {
          const Step* s = def_.definition.step(e.step);
          if (!s) return Error(EngineError{engine_errors::UnknownStep{e.step}});
          const StepState was = steps_.at(e.step);
          const bool from_ok = was == StepState::inactive || was == StepState::ready || was == StepState::in_progress ||
                               (was == StepState::completed && applies(*s) == ConditionResult::Fails);
          if (!from_ok) return invalid(e.step, event, was);
          set_state(*s, StepState::skipped);
        } else if constexpr (std::is_same_v<E, ev::TaskReopened>) {
          auto s = human_step(e.step, event, false);
          if (!s) return Error(std::move(s.error()));
          const StepState was = steps_.at(e.step);
          if (was != StepState::completed && was != StepState::skipped) return invalid(e.step, event, was);
          set_state(**s, StepState::in_progress);
          out_.push_back(changes::OpenStepTask{(*s)->id, (*s)->name, (*s)->automation});
        } else if constexpr (std::is_same_v<E, ev::CaseDataUpdated>) {
          return save_test();
        } else if constexpr (std::is_same_v<E, ev::DocumentRequested>) {
          const auto& docs = def_.definition.documents;
          if (std::none_of(docs.begin(), docs.end(), [&](const Document& d) { return d.id == e.document; }))
            return Error(EngineError{engine_errors::UnknownDocument{e.document}});
        } else if constexpr (std::is_same_v<E, ev::CaseCreated>) {
          const Definition& d = def_.definition;
          if (e.definition_id != d.id || e.definition_version != d.version)
            return Error(
                EngineError{engine_errors::DefinitionMismatch{e.definition_id, e.definition_version, d.id, d.version}});
          return save_test();
        }
        return {};
      },
      static_cast<const store::CaseEventPayload::variant&>(event));
}

bool Run::pass() {
  bool changed = false;
  for (const Step& s : def_.definition.steps) {
    auto it = steps_.find(s.id);
    if (it == steps_.end()) continue;
    const StepState x = it->second;
    const ConditionResult a = applies(s);
    if ((x == StepState::inactive || x == StepState::ready) && a == ConditionResult::Fails) {
      set_state(s, StepState::not_applicable);
    } else if (x == StepState::not_applicable && a != ConditionResult::Fails) {
      set_state(s, StepState::inactive);
    } else if (x == StepState::inactive && a == ConditionResult::Holds) {
      if (rules::first_unmet_dependency(s.depends_on, {DepKind::Hard, DepKind::Trigger}, context())) continue;
      set_state(s, StepState::ready);
      if (s.kind == StepKind::Milestone) {
        set_state(s, StepState::completed);
      } else if (completes_by_itself(s)) {
        set_state(s, StepState::completed);
        choice_made(s);
      } else {
        out_.push_back(changes::OpenStepTask{s.id, s.name, s.automation});
      }
    } else if (x == StepState::ready && completes_by_itself(s)) {
      set_state(s, StepState::completed);
      choice_made(s);
    } else {
      continue;
    }
    changed = true;
  }
  return changed;
}

void Run::evaluate_steps() {
  const std::size_t limit = def_.definition.steps.size() + def_.rules.size() + 1;
  const TaskSetting setting{snap_.places, snap_.region};
  for (std::size_t cycle = 0; cycle < limit; ++cycle) {
    while (pass()) {
    }
    const std::size_t before = out_.size();
    evaluate_task_rules(def_, snap_.lookup, steps_, tasks_, setting, out_);
    if (out_.size() == before) return;
  }
}

void Run::documents(const store::CaseEventPayload& event) {
  const auto* requested = std::get_if<ev::DocumentRequested>(&event);
  const auto* updated = std::get_if<ev::CaseDataUpdated>(&event);
  const auto changed = [&](const std::string& key) {
    return updated && std::find(updated->changed.begin(), updated->changed.end(), key) != updated->changed.end();
  };
  for (const Document& d : def_.definition.documents) {
    bool make = requested && requested->document == d.id;
    if (!make) {
      if (d.applies(snap_.lookup) != ConditionResult::Holds) continue;
      if (snap_.documents.contains(d.id)) {
        make = std::any_of(d.fields.begin(), d.fields.end(), changed) ||
               std::any_of(d.applies_when.begin(), d.applies_when.end(),
                           [&](const domain::Applicability& a) { return changed(a.field); });
      } else {
        const auto ctx = context();
        make = std::all_of(d.created_when.begin(), d.created_when.end(),
                           [&](const Condition& c) { return rules::holds(ctx, c); });
      }
    }
    if (make)
      out_.push_back(
          changes::NewDocumentVersion{d.id, d.template_, listed_values(d.fields, def_.schema, snap_.lookup)});
  }
}

}  // namespace

std::expected<EngineResult, EngineError> after_case_event(const CaseSnapshot& snapshot,
                                                          const store::CaseEventPayload& event) {
  for (const Step& s : snapshot.definition.steps)
    if (!snapshot.steps.contains(s.id)) return Error(EngineError{engine_errors::UnknownStep{s.id}});
  for (const auto& [id, state] : snapshot.steps)
    if (!snapshot.definition.step(id)) return Error(EngineError{engine_errors::UnknownStep{id}});
  Run run(snapshot);
  if (auto applied = run.apply(event); !applied) return Error(std::move(applied.error()));
  run.evaluate_steps();
  run.documents(event);
  return std::move(run).result();
}

EngineResult after_action(const CaseSnapshot& snapshot) {
  Run run(snapshot);
  run.evaluate_steps();
  run.documents(store::CaseEventPayload{ev::CaseDataUpdated{}});
  return std::move(run).result();
}

StepStates initial_step_states(const Definition& definition) {
  StepStates out;
  for (const Step& s : definition.steps) out.emplace(s.id, StepState::inactive);
  return out;
}

std::vector<const Step*> filter_steps(const Definition& definition, ValueLookup lookup, const StepStates& steps) {
  std::vector<const Step*> out;
  for (const Step& s : definition.steps) {
    if (!s.lock || s.applies(lookup) != ConditionResult::Holds) continue;
    auto it = steps.find(s.id);
    if (it != steps.end() && rules::finished(it->second)) continue;
    out.push_back(&s);
  }
  return out;
}

StepTaskAssignees step_task_assignees(const Step& step, const domain::Schema& schema, ValueLookup lookup,
                                      const std::optional<std::vector<std::string>>& given) {
  if (given) return {*given, false};
  if (!step.assignee_from) return {};
  auto ids = rules::ref_field_of(*step.assignee_from, schema, lookup);
  if (!ids) return {};
  return {std::move(*ids), true};
}

domain::FieldValues listed_values(const std::vector<std::string>& keys, const domain::Schema& schema,
                                  ValueLookup lookup) {
  domain::FieldValues out;
  for (const std::string& key : keys) {
    if (!schema.condition_holds(key, lookup)) continue;
    if (auto v = lookup(key)) out.insert_or_assign(key, std::move(*v));
  }
  return out;
}

}  // namespace pelora::workflow::engine
