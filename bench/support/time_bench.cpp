// Costs of the time texts and of Berlin's offsets: every stored row carries a
// time text, and the services convert to Berlin time in their inner loops.
#include <benchmark/benchmark.h>

#include "support/time/berlin.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::time {
namespace {

void BM_ParseRfc3339(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(parse_rfc3339("2026-03-05T14:30:00.25+01:00"));
}
BENCHMARK(BM_ParseRfc3339);

void BM_FormatRfc3339(benchmark::State& state) {
  const OffsetDateTime t = *parse_rfc3339("2026-03-05T14:30:00.25+01:00");
  for (auto _ : state) benchmark::DoNotOptimize(format_rfc3339(t));
}
BENCHMARK(BM_FormatRfc3339);

void BM_ParseDate(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(parse_date("2026-03-05"));
}
BENCHMARK(BM_ParseDate);

void BM_ToBerlin(benchmark::State& state) {
  Instant t = Instant::from_unix(1'772'000'000);
  for (auto _ : state) {
    benchmark::DoNotOptimize(to_berlin(t));
    t = t + std::chrono::minutes(17);
  }
}
BENCHMARK(BM_ToBerlin);

void BM_BerlinInstantOfWallClock(benchmark::State& state) {
  const DateTime local{{2026, 10, 25}, {2, 30}};
  for (auto _ : state) benchmark::DoNotOptimize(berlin_instant(local));
}
BENCHMARK(BM_BerlinInstantOfWallClock);

}  // namespace
}  // namespace pelora::time
