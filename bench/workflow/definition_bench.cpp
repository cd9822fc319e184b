// Reading a definition of about 1 MB (the funeral home's definition with its
// steps, fields and task rules repeated under new keys) on a device and on
// the server, and writing it back.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/json/json.hpp"
#include "workflow/definition/definition.hpp"

namespace {

using pelora::workflow::Definition;

// The fixture grown to at least `bytes` by copies of its fields, steps and
// task rules whose keys carry a suffix.
std::string large_definition(std::size_t bytes) {
  std::ifstream in(std::string(PELORA_BENCH_DATA) + "/workflow/bestattungshaus.json", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  auto base = Definition::from_json(s.str());
  if (!base) return {};
  Definition big = *base;
  for (int n = 1; big.to_json_text().size() < bytes; ++n) {
    const std::string sfx = "_" + std::to_string(n);
    for (auto f : base->fields) {
      f.key += sfx;
      big.fields.push_back(std::move(f));
    }
    for (auto st : base->steps) {
      st.id += sfx;
      big.steps.push_back(std::move(st));
    }
    for (auto t : base->tasks) {
      t.id += sfx;
      big.tasks.push_back(std::move(t));
    }
  }
  return big.to_json_text();
}

const std::string& text() {
  static const std::string t = large_definition(1 << 20);
  return t;
}

void BM_ReadOnDevice(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Definition::from_json(text()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK(BM_ReadOnDevice)->Unit(benchmark::kMillisecond);

void BM_ReadOnServer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Definition::deserialize(text()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK(BM_ReadOnServer)->Unit(benchmark::kMillisecond);

void BM_Write(benchmark::State& state) {
  const Definition d = *Definition::from_json(text());
  for (auto _ : state) benchmark::DoNotOptimize(d.to_json_text());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);

// The plain parse of the same text into a JSON value, for comparison.
void BM_ParseValue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(pelora::json::parse(text()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
}
BENCHMARK(BM_ParseValue)->Unit(benchmark::kMillisecond);

}  // namespace
