#include "workflow/engine/cooling_status.hpp"

#include <gtest/gtest.h>

#include "tests/workflow/definition/fixture.hpp"

namespace pelora::workflow::engine {
namespace {

using domain::FieldValue;
using CS = CoolingState;
using S = rules::StepState;

std::string with_steps(std::string_view steps, std::string_view rules = "") {
  return R"({"id": "d", "version": 1, "name": "D", "fields": [{"key": "eilig", "label": "Eilig", "type": "yes_no"}],
    "steps": [)" +
         std::string(steps) + "]" + (rules.empty() ? "" : ", \"cooling_status\": " + std::string(rules)) + "}";
}

constexpr std::string_view kSteps = R"(
  {"id": "sperre", "name": "Sperre", "kind": "human_task", "automation": "human_required", "lock": "Polizei"},
  {"id": "beschlag", "name": "Beschlag", "kind": "human_task", "automation": "human_required",
   "lock": "Beschlagnahmt", "lock_seized": true},
  {"id": "einsargen", "name": "Einsargen", "kind": "human_task", "automation": "human_required"})";

constexpr std::string_view kRules = R"({"coffining_step": "einsargen",
  "ready_when": [{"step_completed": "sperre"}],
  "urgent_when": [{"field": "eilig", "one_of": [true]}]})";

struct Case {
  std::string definition;
  std::map<std::string, S> states;
  bool eilig;
  CoolingStatus expect;
};

TEST(CoolingStatus, FromLocksCoffiningAndRules) {
  const std::map<std::string, S> open_lock{
      {"sperre", S::ready}, {"beschlag", S::completed}, {"einsargen", S::inactive}};
  const std::map<std::string, S> no_lock{
      {"sperre", S::completed}, {"beschlag", S::not_applicable}, {"einsargen", S::inactive}};
  const std::map<std::string, S> coffining{
      {"sperre", S::completed}, {"beschlag", S::skipped}, {"einsargen", S::in_progress}};
  const std::string only_lock =
      R"({"id": "s", "name": "S", "kind": "human_task", "automation": "human_required", "lock": "Zu"})";
  const Case cases[] = {
      {with_steps(R"({"id": "s", "name": "S", "kind": "milestone", "automation": "human_required"})"), {}, false, {}},
      // Without any seizure in the definition an open lock seizes.
      {with_steps(only_lock), {{"s", S::waiting}}, false, {CS::Seized}},
      {with_steps(only_lock), {{"s", S::skipped}}, false, {CS::Stretcher}},
      {with_steps(kSteps), open_lock, true, {CS::Locked, false, std::nullopt, "Polizei"}},
      {with_steps(kSteps), {{"sperre", S::completed}, {"beschlag", S::failed}}, false, {CS::Seized}},
      {with_steps(kSteps, kRules), open_lock, true, {CS::Locked, true, std::nullopt, "Polizei"}},
      {with_steps(kSteps, kRules),
       {{"sperre", S::ready}, {"beschlag", S::completed}, {"einsargen", S::completed}},
       true,
       {CS::Coffined}},
      {with_steps(kSteps, kRules), no_lock, false, {CS::Ready}},
      {with_steps(kSteps, kRules), coffining, false, {CS::Ready, false, "einsargen"}},
      {with_steps(kSteps, R"({"coffining_step": "einsargen", "urgent_when": [{"field": "eilig", "one_of": [true]}]})"),
       coffining,
       false,
       {CS::Stretcher}},
      {with_steps(kSteps, R"({"coffining_step": "einsargen", "urgent_when": [{"field": "eilig", "one_of": [true]}]})"),
       coffining,
       true,
       {CS::Stretcher, true, "einsargen"}},
      {with_steps(kSteps, R"({"seized_when": [{"field": "eilig", "one_of": [true]}],
                              "urgent_when": [{"field": "eilig", "one_of": [true]}]})"),
       no_lock,
       true,
       {CS::Seized}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const Definition def = workflow::test::read_definition(c.definition);
    const rules::StepStates steps(c.states.begin(), c.states.end());
    const domain::FieldValues values{{"eilig", FieldValue::boolean(c.eilig)}};
    const auto lookup = [&](std::string_view key) { return domain::field_values::get(values, key); };
    EXPECT_EQ(case_cooling_status(def, lookup, steps), c.expect) << "case " << i;
  }
}

}  // namespace
}  // namespace pelora::workflow::engine
