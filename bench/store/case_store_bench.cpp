// The case store on a realistic tenant: writing 10,000 cases with their
// fields, listing them, reading one case view.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "store/access/access_checks.hpp"
#include "store/cases/case_image.hpp"
#include "store/cases/case_list.hpp"
#include "store/cases/case_view.hpp"
#include "store/db/store.hpp"
#include "tests/store/store_access.hpp"
#include "support/json/value.hpp"

namespace pelora::store {
namespace {

constexpr int kCases = 10000;
constexpr const char* kTenant = "t1";

class BenchDefinition final : public ProcessDefinition {
 public:
  std::vector<std::string> step_ids() const override { return {"meldung", "abholung", "beisetzung"}; }
  std::vector<std::string> document_ids() const override { return {"vollmacht"}; }
  bool has_request_block() const override { return false; }
  bool coroner_on_site() const override { return false; }
  const domain::Schema& field_schema() const override { return schema_; }
  std::map<std::string, std::vector<std::string>> step_candidates(
      const CaseRecord&, const std::map<std::string, std::vector<std::string>>&,
      const std::vector<StaffCandidate>& staff) const override {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& s : step_ids())
      for (const auto& p : staff) out[s].push_back(p.id);
    return out;
  }

 private:
  domain::Schema schema_;
};

const DefinitionReader& bench_definitions() {
  static const DefinitionReader reader =
      [](std::string_view) -> std::expected<std::shared_ptr<const ProcessDefinition>, std::string> {
    return std::make_shared<BenchDefinition>();
  };
  return reader;
}

std::string temp_file(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("pelora-bench-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

Store open_tenant(const std::string& path) {
  std::filesystem::remove(path);
  std::array<std::uint8_t, 32> key{};
  key.fill(7);
  auto s = Store::open(path, key, time::system_clock());
  if (!s) throw std::runtime_error(s.error().message());
  Store store = std::move(*s);
  (void)store.enrol(kTenant, "d1", true);
  Connection& c = testing::StoreAccess::connection(store);
  (void)execute(c,
                "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at)"
                " VALUES ('t1', 'sterbefall', 1, 'Sterbefall', '{}', '2026-01-01T00:00:00Z')");
  (void)execute(c,
                "INSERT INTO active_definition (tenant_id, process, definition_id, definition_version, activated_at)"
                " VALUES ('t1', 'sterbefall', 'sterbefall', 1, '2026-01-01T00:00:00Z')");
  (void)execute(c, "INSERT INTO companies (tenant_id, id, name, created_at) VALUES ('t1', 'f1', 'F1', 'x'),"
                   " ('t1', 'f2', 'F2', 'x')");
  (void)execute(c, "INSERT INTO branches (tenant_id, id, name, created_at, company_id) VALUES"
                   " ('t1', 'b1', 'B1', 'x', 'f1'), ('t1', 'b2', 'B2', 'x', 'f2')");
  for (int i = 0; i < 20; ++i)
    (void)execute(c, "INSERT INTO staff (tenant_id, id, name) VALUES ('t1', ?1, ?1)", {"s" + std::to_string(i)});
  return store;
}

CaseImage image_of(int i) {
  CaseImage img;
  char day[32];
  std::snprintf(day, sizeof day, "2026-%02d-%02dT%02d:%02d:00Z", 1 + i % 12, 1 + i % 28, i % 24, i % 60);
  img.head.id = "case-" + std::to_string(i);
  img.head.definition_id = "sterbefall";
  img.head.definition_version = 1;
  img.head.number = "26-" + std::to_string(10000 + i);
  auto& f = img.head.fields;
  f.emplace("deceased.first_name", domain::FieldValue::text("Maria"));
  f.emplace("deceased.last_name", domain::FieldValue::text("Muster" + std::to_string(i)));
  f.emplace("deceased.birth_date", domain::FieldValue::text("1941-03-0" + std::to_string(1 + i % 9)));
  f.emplace("deceased.death_at", domain::FieldValue::text(day));
  f.emplace("report.received_at", domain::FieldValue::text(day));
  f.emplace("case.branch", domain::FieldValue::ref(i % 2 ? "b1" : "b2"));
  f.emplace("funeral.kind", domain::FieldValue::text(i % 3 ? "erd" : "feuer"));
  f.emplace("contact.phone", domain::FieldValue::text("0731 123456"));
  img.revision = 1;
  img.clock = 1;
  img.created_at = day;
  img.updated_at = day;
  for (const char* step : {"meldung", "abholung", "beisetzung"})
    img.steps.push_back({step, "ready", 0, day, std::nullopt});
  TaskImage t;
  t.id = "task-" + std::to_string(i);
  t.step = "meldung";
  t.name = "Meldung prüfen";
  t.automation = "human_required";
  t.status = "open";
  t.idempotency_key = t.id;
  t.created_at = day;
  img.tasks.push_back(t);
  img.events.push_back({1, "case_created", json::Object{}, "anna", day, std::nullopt, std::nullopt});
  return img;
}

Status write_cases(Store& store) {
  return write_transaction(testing::StoreAccess::connection(store), [&]() -> Status {
    for (int i = 0; i < kCases; ++i)
      if (auto r = insert_case_image(testing::StoreAccess::connection(store), kTenant, image_of(i)); !r) return r;
    return {};
  });
}

Store& filled_store() {
  static std::optional<Store> store;
  if (!store) {
    store.emplace(open_tenant(temp_file("filled.db")));
    if (auto r = write_cases(*store); !r) throw std::runtime_error(r.error().message());
  }
  return *store;
}

void BM_WriteTenThousandCases(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Store store = open_tenant(temp_file("write.db"));
      state.ResumeTiming();
      auto r = write_cases(store);
      if (!r) state.SkipWithError(r.error().message().c_str());
      state.PauseTiming();
    }
    std::filesystem::remove(temp_file("write.db"));
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kCases);
}
BENCHMARK(BM_WriteTenThousandCases)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListTenThousandCases(benchmark::State& state) {
  Store& store = filled_store();
  store.sign_in(std::nullopt, std::nullopt);
  for (auto _ : state) {
    auto rows = case_list_with_counts(store, kTenant);
    if (!rows || rows->size() != kCases) state.SkipWithError("list failed");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_ListTenThousandCases)->Unit(benchmark::kMillisecond);

void BM_ListTenThousandCasesRestricted(benchmark::State& state) {
  Store& store = filled_store();
  domain::Access a;
  a.own.company_id = "f1";
  a.grants.push_back({domain::Area::Faelle, "sehen", domain::Reach::Firma});
  store.sign_in(SignedInPerson{"anna", "Anna"}, std::move(a));
  for (auto _ : state) {
    auto rows = case_list_with_counts(store, kTenant);
    if (!rows) state.SkipWithError("list failed");
    benchmark::DoNotOptimize(rows);
  }
  store.sign_in(std::nullopt, std::nullopt);
}
BENCHMARK(BM_ListTenThousandCasesRestricted)->Unit(benchmark::kMillisecond);

void BM_CaseView(benchmark::State& state) {
  Store& store = filled_store();
  store.sign_in(std::nullopt, std::nullopt);
  for (auto _ : state) {
    auto view = case_view(store, bench_definitions(), kTenant, "case-4711");
    if (!view) state.SkipWithError(view.error().message().c_str());
    benchmark::DoNotOptimize(view);
  }
}
BENCHMARK(BM_CaseView)->Unit(benchmark::kMicrosecond);

// The list again with a page cache that holds the whole tenant: what the list
// costs without decrypting the pages on every read.
void BM_ListTenThousandCasesWarmCache(benchmark::State& state) {
  Store& store = filled_store();
  store.sign_in(std::nullopt, std::nullopt);
  (void)execute_script(testing::StoreAccess::connection(store), "PRAGMA cache_size = -65536");
  (void)case_list_with_counts(store, kTenant);
  for (auto _ : state) {
    auto rows = case_list_with_counts(store, kTenant);
    if (!rows || rows->size() != kCases) state.SkipWithError("list failed");
    benchmark::DoNotOptimize(rows);
  }
  (void)execute_script(testing::StoreAccess::connection(store), "PRAGMA cache_size = -2000");
}
BENCHMARK(BM_ListTenThousandCasesWarmCache)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelora::store
