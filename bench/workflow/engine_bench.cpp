// The process engine over the funeral home's definition: the re-evaluation of
// one case whose declared fields (about 300) all hold a value, and the step
// states of 10,000 such cases with their current lock, as the case list needs.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "workflow/definition/definition.hpp"
#include "workflow/engine/step_engine.hpp"

namespace {

using namespace pelora;
using domain::FieldKind;
using domain::FieldValue;

workflow::Definition fixture() {
  std::ifstream in(std::string(PELORA_BENCH_DATA) + "/workflow/bestattungshaus.json", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return *workflow::Definition::from_json(s.str());
}

// A value of the declared kind for every field; `n` varies the dates.
FieldValue value_of(const domain::FieldDecl& d, int n) {
  switch (d.type) {
    case FieldKind::Date:
      return FieldValue::date(time::Date(2024, 3, 1).add_days(n % 300));
    case FieldKind::DateTime:
      return FieldValue::date_time(
          time::OffsetDateTime::from_instant(time::Instant::from_unix(1709280000 + 3600LL * (n % 5000))));
    case FieldKind::Choice:
      return FieldValue::text(d.options.empty() ? "x" : d.options.front().key);
    case FieldKind::YesNo:
      return FieldValue::boolean(n % 2 == 0);
    case FieldKind::Ref:
      return FieldValue::ref("ref-" + std::to_string(n % 7));
    case FieldKind::List: {
      domain::ListRow row{"r1", {}};
      for (const domain::FieldDecl& sub : d.fields) row.values.emplace(sub.key, value_of(sub, n));
      return FieldValue::list({row});
    }
    default:
      return FieldValue::text("Wert " + std::to_string(n));
  }
}

domain::FieldValues full_case(const workflow::Definition& def, int n) {
  domain::FieldValues values;
  for (const domain::FieldDecl& d : def.fields) values.emplace(d.key, value_of(d, n));
  return values;
}

void BM_EvaluateFullCase(benchmark::State& state) {
  const workflow::Definition def = fixture();
  const domain::FieldValues values = full_case(def, 1);
  const auto lookup = [&](std::string_view key) { return domain::field_values::get(values, key); };
  const workflow::rules::StepStates steps = workflow::engine::initial_step_states(def);
  const workflow::rules::TaskMap tasks;
  const workflow::rules::PlaceWorks places{{"ref-1", {"aushub", "schmuck"}}};
  const std::set<std::string, std::less<>> documents;
  const auto region = *domain::HolidayRegion::parse("HE");
  state.counters["fields"] = static_cast<double>(values.size());
  for (auto _ : state) {
    auto r = workflow::engine::after_action({def, lookup, documents, steps, tasks, places, region, 1});
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_EvaluateFullCase)->Unit(benchmark::kMicrosecond);

void BM_StepStatesOfTenThousandCases(benchmark::State& state) {
  const workflow::Definition def = fixture();
  std::vector<domain::FieldValues> cases;
  std::vector<workflow::rules::StepStates> states;
  for (int n = 0; n < 10000; ++n) {
    cases.push_back(full_case(def, n));
    auto steps = workflow::engine::initial_step_states(def);
    int i = 0;
    for (auto& [id, s] : steps) s = static_cast<workflow::rules::StepState>((n + i++) % 7);
    states.push_back(std::move(steps));
  }
  for (auto _ : state) {
    std::size_t locked = 0;
    for (std::size_t n = 0; n < cases.size(); ++n) {
      const auto lookup = [&](std::string_view key) { return domain::field_values::get(cases[n], key); };
      locked += workflow::engine::filter_steps(def, lookup, states[n]).size();
    }
    benchmark::DoNotOptimize(locked);
  }
}
BENCHMARK(BM_StepStatesOfTenThousandCases)->Unit(benchmark::kMillisecond);

}  // namespace
