// Reading a pulled page of about 10 MB of mixed rows straight into its
// records, against RapidJSON building its DOM of the same text in one run.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/json/json.hpp"
#include "sync/pull/pull_page.hpp"

namespace {

using pelora::sync::PullPage;

template <class T>
void twice(std::vector<T>& rows) {
  const std::vector<T> seed = rows;
  rows.insert(rows.end(), seed.begin(), seed.end());
}

// The page fixture of the tests with its row lists doubled until the text
// holds at least 10 MB.
const std::string& page_text() {
  static const std::string text = [] {
    std::ifstream in(PULL_PAGE_FIXTURE, std::ios::binary);
    std::string out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto page = pelora::json::from_text<PullPage>(out);
    if (!page) std::abort();
    while (out.size() < 10'000'000) {
      twice(page->invoices);
      twice(page->offers);
      twice(page->cases);
      twice(page->tasks);
      twice(page->appointments);
      twice(page->locations);
      twice(page->companies);
      twice(page->products);
      twice(page->staff);
      twice(page->tombstones);
      twice(page->customers);
      out = pelora::json::to_text(*page);
    }
    return out;
  }();
  return text;
}

void BM_ReadPullPage(benchmark::State& state) {
  const std::string& text = page_text();
  for (auto _ : state) {
    auto page = pelora::json::from_text<PullPage>(text);
    if (!page) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(page);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadPullPage)->Unit(benchmark::kMillisecond);

void BM_RapidJsonDomOfPullPage(benchmark::State& state) {
  const std::string& text = page_text();
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    if (d.HasParseError()) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(d);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonDomOfPullPage)->Unit(benchmark::kMillisecond);

}  // namespace
