// Role and place checks of requirements.
#include <benchmark/benchmark.h>

#include "domain/rights/rights.hpp"

namespace pelora::domain {
namespace {

Access sample_access() {
  Access a;
  a.own = {"C", {"B1", "B2"}, {"B1", "B2", "B3"}};
  a.grants = {{Area::Faelle, "sehen", Reach::Alle},
              {Area::Faelle, "bearbeiten", Reach::Niederlassungen},
              {Area::Aufgaben, "alle", Reach::Firma},
              {Area::Rechnungen, "einrichten", Reach::Firma}};
  a.right_grants = {{Right::Export, Reach::Firma}};
  return a;
}

void BM_RightsHas(benchmark::State& state) {
  Rights r = Rights::from_access(sample_access());
  const Requirement req =
      Requirement::any({Requirement::right(Right::KasseFuehren), Requirement::area(Area::Rechnungen, "bearbeiten")});
  for (auto _ : state) benchmark::DoNotOptimize(r.has(req));
}
BENCHMARK(BM_RightsHas);

void BM_AccessAllows(benchmark::State& state) {
  Access a = sample_access();
  const Requirement req = Requirement::area(Area::Faelle, "bearbeiten");
  const Place place{"C", "B2"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(a.allows(Requirement::area(Area::Faelle, "sehen"), place));
    benchmark::DoNotOptimize(a.allows(req, place));
  }
}
BENCHMARK(BM_AccessAllows);

}  // namespace
}  // namespace pelora::domain
