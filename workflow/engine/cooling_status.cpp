#include "workflow/engine/cooling_status.hpp"

#include <algorithm>

#include "support/json/json.hpp"
#include "workflow/engine/step_engine.hpp"
#include "workflow/rules/conditions.hpp"

namespace pelora::workflow::engine {
namespace {

// A rule list holds when it is not empty and each condition holds, checked
// in order up to the first that does not.
bool list_holds(const std::vector<Condition>& list, const rules::EvalContext& ctx) {
  return !list.empty() &&
         std::all_of(list.begin(), list.end(), [&](const Condition& c) { return rules::holds(ctx, c); });
}

}  // namespace

CoolingStatus case_cooling_status(const Definition& definition, domain::ValueLookup lookup,
                                  const rules::StepStates& steps) {
  const auto open = filter_steps(definition, lookup, steps);
  const Step* lock = open.empty() ? nullptr : open.front();
  const bool seizure_defined = std::any_of(definition.steps.begin(), definition.steps.end(),
                                           [](const Step& s) { return s.lock_seized || s.lock_button; });
  const bool seized_by_lock = lock && (!seizure_defined || lock->lock_seized);
  const auto& rules_of = definition.cooling_status;
  if (!rules_of) {
    if (!lock) return {};
    if (seized_by_lock) return {CoolingState::Seized};
    return {CoolingState::Locked, false, std::nullopt, lock->lock};
  }

  const std::vector<TaskRule> task_rules = definition.task_rules();
  const rules::TaskMap no_tasks;
  const rules::EvalContext ctx{lookup, task_rules, steps, no_tasks, {}};
  if (list_holds(rules_of->seized_when, ctx)) return {CoolingState::Seized};
  const auto urgent = [&] { return list_holds(rules_of->urgent_when, ctx); };
  if (seized_by_lock) return {CoolingState::Seized, urgent()};
  std::optional<rules::StepState> coffining;
  if (rules_of->coffining_step)
    if (auto it = steps.find(*rules_of->coffining_step); it != steps.end()) coffining = it->second;
  if (coffining == rules::StepState::completed) return {CoolingState::Coffined};
  if (lock) return {CoolingState::Locked, urgent(), std::nullopt, lock->lock};

  CoolingStatus out;
  out.state = list_holds(rules_of->ready_when, ctx) ? CoolingState::Ready : CoolingState::Stretcher;
  out.urgent = urgent();
  const bool coffining_open = coffining == rules::StepState::ready || coffining == rules::StepState::in_progress;
  if (coffining_open && (out.state == CoolingState::Ready || out.urgent)) out.coffining_hint = rules_of->coffining_step;
  return out;
}

const json::Words& json_words(json::Type<CoolingState>) {
  static constexpr auto words = json::word_table<CoolingState>({{CoolingState::Stretcher, "stretcher"},
                                                                {CoolingState::Ready, "ready"},
                                                                {CoolingState::Coffined, "coffined"},
                                                                {CoolingState::Seized, "seized"},
                                                                {CoolingState::Locked, "locked"}});
  static constexpr json::Words w{"CoolingState", words};
  return w;
}

}  // namespace pelora::workflow::engine
