// Reading a large JSON document: into a parsed `Value` and straight into
// records, against RapidJSON's DOM and nlohmann/json in the same run.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/json/json.hpp"

namespace bench {
using namespace pelora::json;

enum class Status { open, completed, skipped };
const Words& json_words(Type<Status>) {
  static constexpr std::string_view words[] = {"open", "completed", "skipped"};
  static constexpr Words w{"Status", words};
  return w;
}

struct Line {
  std::string product;
  std::int64_t cents = 0;
  std::uint32_t quantity = 0;
};
const Record& json_record(Type<Line>) {
  static constexpr Field fields[] = {
      field<&Line::product>("product"),
      field<&Line::cents>("cents"),
      field<&Line::quantity>("quantity"),
  };
  static constexpr Record r{"Line", fields};
  return r;
}

struct Row {
  std::string id;
  std::string title;
  std::int64_t version = 0;
  std::optional<std::string> note;
  double lat = 0;
  double lon = 0;
  bool done = false;
  Status status = Status::open;
  std::vector<std::string> tags;
  std::vector<Line> lines;
};
const Record& json_record(Type<Row>) {
  static constexpr Field fields[] = {
      field<&Row::id>("id"),
      field<&Row::title>("title"),
      field<&Row::version>("version"),
      field<&Row::note>("note"),
      field<&Row::lat>("lat"),
      field<&Row::lon>("lon"),
      field<&Row::done>("done").defaulted(),
      field<&Row::status>("status"),
      field<&Row::tags>("tags").defaulted(),
      field<&Row::lines>("lines").defaulted(),
  };
  static constexpr Record r{"Row", fields};
  return r;
}

// About 6 MB of rows like those of a sync page, with escapes and unknown keys.
const std::string& document() {
  static const std::string text = [] {
    std::string s = "[";
    for (int i = 0; i < 20000; ++i) {
      if (i) s += ",\n";
      s += fmt::format(
          R"({{"id":"C-{:06}","title":"Bestattung M\u00fcller {} \"Trauerfeier\"","version":{},"note":{},)"
          R"("lat":{},"lon":{},"done":{},"status":"{}","tags":["erd","feuer","see"],"server_only":{{"a":[1,2,3],"b":"x"}},)"
          R"("lines":[{{"product":"Sarg Eiche","cents":189900,"quantity":1}},{{"product":"Urne","cents":-4500,"quantity":2}}]}})",
          i, i, i * 7, i % 3 ? "null" : "\"Bitte anrufen\\n\"", 48.137154 + i * 1e-6, 11.576124 - i * 1e-6,
          i % 2 ? "true" : "false", i % 3 == 0 ? "open" : "completed");
    }
    s += "]";
    return s;
  }();
  return text;
}

void BM_ParseValue(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    auto v = parse(text);
    if (!v) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseValue)->Unit(benchmark::kMillisecond);

void BM_ReadRecordsFromText(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    auto rows = from_text<std::vector<Row>>(text);
    if (!rows) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadRecordsFromText)->Unit(benchmark::kMillisecond);

void BM_RapidJsonDom(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    if (d.HasParseError()) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(d);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonDom)->Unit(benchmark::kMillisecond);

void BM_RapidJsonDomDefaultFlags(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse(text.data(), text.size());
    if (d.HasParseError()) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(d);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonDomDefaultFlags)->Unit(benchmark::kMillisecond);

void BM_Nlohmann(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    auto j = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(j);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Nlohmann)->Unit(benchmark::kMillisecond);

void BM_WriteRecords(benchmark::State& state) {
  const auto rows = *from_text<std::vector<Row>>(document());
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string out = to_text(rows);
    bytes += out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);

void BM_WriteValue(benchmark::State& state) {
  const Value v = *parse(document());
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string out = to_text(v);
    bytes += out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteValue)->Unit(benchmark::kMillisecond);

}  // namespace bench
