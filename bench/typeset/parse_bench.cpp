// Parse throughput on mixed markup, code and math, and on adversarial
// nesting. Figures are bytes per second; time must grow linearly with size.
#include <benchmark/benchmark.h>

#include <string>

#include "typeset/syntax/parser.hpp"

namespace {

// A paragraph-sized block of typical document text with embedded code and math.
constexpr std::string_view kMixedBlock =
    "= Rechnung Nr. 2024-0815\n"
    "Sehr geehrte Damen und Herren, wir erlauben uns, Ihnen die folgenden *Leistungen* in Rechnung zu stellen.\n"
    "#let total = items.map(it => it.price * it.count).sum()\n"
    "#set text(font: \"Serif\", size: 11pt, lang: \"de\") if total > 0\n"
    "- Überführung am _12. März_ mit Fahrzeug #vehicle.name\n"
    "  inklusive Einsargung und Versorgung\n"
    "+ Trauerfeier im Abschiedsraum @raum[siehe Plan]\n"
    "/ Summe: $sum_(i=1)^n a_i dot q_i = #total$ Euro <summe>\n"
    "#for (k, v) in (a: 1, \"b\": 2, ..rest) { if k == \"a\" [#v] else { v + 1 } }\n"
    "$ f(x) = integral_0^1 (x^2 + 1) / sqrt(x) dif x, quad mat(1, 2; 3, 4) $\n"
    "```rust\nfn main() { println!(\"hi\"); }\n```\n"
    "Mit freundlichen Grüßen -- Ihr Bestattungshaus ~ https://example.org/path?x=1 \\\n\n";

std::string repeat(std::string_view unit, std::size_t bytes) {
  std::string out;
  out.reserve(bytes + unit.size());
  while (out.size() < bytes) out += unit;
  return out;
}

std::string nested(std::string_view open, std::string_view close, std::size_t depth, std::size_t bytes) {
  std::string unit;
  for (std::size_t i = 0; i < depth; ++i) unit += open;
  unit += "x";
  for (std::size_t i = 0; i < depth; ++i) unit += close;
  unit += "\n";
  return repeat(unit, bytes);
}

template <typename F>
void run(benchmark::State& state, const std::string& text, F parse) {
  for (auto _ : state) benchmark::DoNotOptimize(parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_ParseMixed(benchmark::State& state) {
  const std::string text = repeat(kMixedBlock, static_cast<std::size_t>(state.range(0)));
  run(state, text, [](std::string_view t) { return morvel::parse(t); });
}
BENCHMARK(BM_ParseMixed)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// Dense, ordinary code: the per-byte yardstick for the adversarial inputs below.
constexpr std::string_view kCodeBlock =
    "let total(items, rate: 19%) = {\n"
    "  let sum = 0\n"
    "  for (k, v) in items.pairs() { if v.count > 0 and k not in skip { sum += v.price * v.count } }\n"
    "  (net: sum, tax: sum * rate, lines: items.map(it => (it.name, it.price)).filter(p => p.at(1) > 0))\n"
    "}\n"
    "set text(font: \"Serif\", size: 11pt) if x == none\n"
    "show heading.where(level: 1): it => block(above: 2em)[#it.body]\n";

void BM_ParseCode(benchmark::State& state) {
  const std::string text = repeat(kCodeBlock, static_cast<std::size_t>(state.range(0)));
  run(state, text, [](std::string_view t) { return morvel::parse_code(t); });
}
BENCHMARK(BM_ParseCode)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_ParseDeepParens(benchmark::State& state) {
  const std::string text = nested("(", ")", 1000, static_cast<std::size_t>(state.range(0)));
  run(state, text, [](std::string_view t) { return morvel::parse_code(t); });
}
BENCHMARK(BM_ParseDeepParens)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_ParseDeepContent(benchmark::State& state) {
  const std::string text = nested("#[", "]", 1000, static_cast<std::size_t>(state.range(0)));
  run(state, text, [](std::string_view t) { return morvel::parse(t); });
}
BENCHMARK(BM_ParseDeepContent)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_ParseNestedClosures(benchmark::State& state) {
  std::string unit = "y";
  for (int i = 0; i < 200; ++i) unit = "(x: " + unit + ") => y";
  const std::string text = repeat(unit + "\n", static_cast<std::size_t>(state.range(0)));
  run(state, text, [](std::string_view t) { return morvel::parse_code(t); });
}
BENCHMARK(BM_ParseNestedClosures)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_ParseUnclosed(benchmark::State& state) {
  const std::string text = repeat("*a _b #f( $x [ `", static_cast<std::size_t>(state.range(0)));
  run(state, text, [](std::string_view t) { return morvel::parse(t); });
}
BENCHMARK(BM_ParseUnclosed)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
