// Opening the store: a fresh database through every migration, and opening an
// existing database of a given size (key, settings, quick check, no
// migrations left).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "store/db/meta.hpp"
#include "store/db/store.hpp"
#include "tests/store/store_access.hpp"

namespace pelora::store {
namespace {

std::array<std::uint8_t, 32> bench_key() {
  std::array<std::uint8_t, 32> k{};
  for (std::size_t i = 0; i < k.size(); ++i) k[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return k;
}

std::filesystem::path bench_dir() {
  auto p = std::filesystem::temp_directory_path() / ("pelora-store-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(p);
  return p;
}

void remove_db(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

void BM_MigrateFresh(benchmark::State& state) {
  const auto key = bench_key();
  const std::string path = (bench_dir() / "fresh.db").string();
  for (auto _ : state) {
    state.PauseTiming();
    remove_db(path);
    state.ResumeTiming();
    auto s = Store::open(path, key, time::system_clock());
    if (!s) state.SkipWithError(s.error().message().c_str());
    benchmark::DoNotOptimize(s);
  }
  remove_db(path);
}
BENCHMARK(BM_MigrateFresh)->Unit(benchmark::kMillisecond)->Iterations(5);

// Fills a migrated database with about `mb` megabytes of case rows.
Status fill(Store& s, std::int64_t mb) {
  Connection& c = testing::StoreAccess::connection(s);
  if (auto r = s.enrol("t1", "d1", true); !r) return r;
  if (auto r = execute_script(c,
                              "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) "
                              "VALUES ('t1', 'sterbefall', 1, 'Sterbefall', '{}', '2026-01-01T00:00:00Z')");
      !r)
    return r;
  const std::int64_t cases = mb * 1024 / 4;  // about 4 KB per case
  auto written = write_transaction(c, [&]() -> Status {
    auto ins_case = prepare_statement(c,
                                      "INSERT INTO cases (tenant_id, id, definition_id, definition_version, number, "
                                      "revision, clock, created_at, updated_at) VALUES ('t1', ?1, 'sterbefall', 1, "
                                      "?2, 1, 1, '2026-01-01T00:00:00Z', '2026-01-01T00:00:00Z')");
    auto ins_field = prepare_statement(c,
                                       "INSERT INTO case_fields (tenant_id, case_id, key, value_json) "
                                       "VALUES ('t1', ?1, ?2, ?3)");
    if (!ins_case || !ins_field) return std::unexpected(Error::encoding("prepare"));
    const std::string text(180, 'x');
    for (std::int64_t i = 0; i < cases; ++i) {
      const std::string id = "c" + std::to_string(i);
      if (auto r = execute_statement(*ins_case, {id, "26-" + std::to_string(i)}); !r)
        return std::unexpected(r.error());
      for (int f = 0; f < 16; ++f) {
        if (auto r = execute_statement(*ins_field, {id, "field." + std::to_string(f),
                                                    "{\"type\":\"text\",\"value\":\"" + text + "\"}"});
            !r)
          return std::unexpected(r.error());
      }
    }
    return {};
  });
  if (!written) return written;
  return db_wal_checkpoint(c);
}

void BM_OpenExisting(benchmark::State& state) {
  const auto key = bench_key();
  const std::int64_t mb = state.range(0);
  const std::string path = (bench_dir() / ("existing-" + std::to_string(mb) + ".db")).string();
  remove_db(path);
  {
    auto s = Store::open(path, key, time::system_clock());
    if (!s) {
      state.SkipWithError(s.error().message().c_str());
      return;
    }
    if (auto r = fill(*s, mb); !r) {
      state.SkipWithError(r.error().message().c_str());
      return;
    }
  }
  state.counters["file_mb"] = static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
  for (auto _ : state) {
    auto s = Store::open(path, key, time::system_clock());
    if (!s) state.SkipWithError(s.error().message().c_str());
    benchmark::DoNotOptimize(s);
  }
  if (!std::getenv("PELORA_BENCH_KEEP")) remove_db(path);
}
BENCHMARK(BM_OpenExisting)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace pelora::store
