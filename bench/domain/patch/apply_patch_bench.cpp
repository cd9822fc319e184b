// Schema lookups, key resolution and patch application on a case of 200 fields.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "domain/patch/apply_patch.hpp"

namespace pelora::domain {
namespace {

struct Fixture {
  Schema schema;
  Case c;
  Patch patch;
  std::vector<std::string> keys;
};

Fixture case_of_200_fields() {
  Fixture f;
  std::vector<FieldDecl> decls;
  for (int i = 0; i < 200; ++i) {
    FieldDecl d;
    d.key = fmt::format("group{:02}.field{:03}", i % 20, i);
    d.label = d.key;
    d.type = i % 4 == 0 ? FieldKind::Number : FieldKind::Text;
    if (i % 10 == 5) d.copy_from = fmt::format("group{:02}.field{:03}", (i - 1) % 20, i - 1);
    f.keys.push_back(d.key);
    f.c.fields.emplace(d.key, FieldValue::text(fmt::format("{}", i)));
    decls.push_back(std::move(d));
  }
  f.schema = Schema(decls);
  for (int i = 0; i < 200; i += 10)
    f.patch.emplace(f.keys[static_cast<std::size_t>(i)], FieldInput::of(FieldValue::text(" 0042 ")));
  return f;
}

void BM_SchemaField(benchmark::State& state) {
  Fixture f = case_of_200_fields();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(f.schema.field(f.keys[i++ % f.keys.size()]));
}
BENCHMARK(BM_SchemaField);

void BM_ResolveKey(benchmark::State& state) {
  Fixture f = case_of_200_fields();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(row_merge::resolve_key(f.c, f.keys[i++ % f.keys.size()]));
}
BENCHMARK(BM_ResolveKey);

void BM_ApplyPatch200Fields(benchmark::State& state) {
  Fixture f = case_of_200_fields();
  for (auto _ : state) {
    Case c = f.c;
    benchmark::DoNotOptimize(apply_patch(c, f.patch, f.schema));
  }
}
BENCHMARK(BM_ApplyPatch200Fields);

}  // namespace
}  // namespace pelora::domain
