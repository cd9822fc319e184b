// Reading and writing 100,000 queued actions of mixed variants, as the queue
// loader and the queue writer do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "store/codec/action_json.hpp"
#include "support/json/value.hpp"

namespace {

using namespace pelora::store;
using A = Action;

std::vector<Action> mixed_actions(std::size_t n) {
  const TaskRef task{TaskRef::Id{"0190b5c2-7d1e-7a3b-9c4d-5e6f7a8b9c0d"}};
  const std::string c = "0190b5c2-1111-7a3b-9c4d-5e6f7a8b9c0d";
  const std::vector<Action> kinds = {
      {A::StartTask{c, "ueberfuehrung"}},
      {A::CompleteTask{c, "sterbeurkunde", "Standesamt hat bestätigt"}},
      {A::FinishTask{task, "Angehörige angerufen", std::nullopt, std::nullopt}},
      {A::EditTask{task, "Blumen bestellen", "bestellung", TextChange::keep(), TextChange::clear(),
                   TextChange::set("2024-05-01T08:00:00Z")}},
      {A::AddTask{"0190b5c2-2222-7a3b-9c4d-5e6f7a8b9c0d", c, std::nullopt, "Urne abholen", "2024-05-02T09:00:00Z",
                  "abholung", "p-17", "krematorium-3", "Termin mit Herrn K.", std::nullopt}},
      {A::AddAttachment{c, "0190b5c2-3333-7a3b-9c4d-5e6f7a8b9c0d", "urkunden", "pdf", "Sterbeurkunde.pdf",
                        "application/pdf", "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08",
                        "60303ae22b998861bce3b28f33eec1be758a213c86c93c076dbe9f558c11c752", 182734, "Urkunde"}},
      {A::BookAppointment{"0190b5c2-4444-7a3b-9c4d-5e6f7a8b9c0d",
                          c,
                          "trauerfeier",
                          "Trauerfeier Familie Müller",
                          "2024-05-03T10:00:00+02:00",
                          60,
                          {"p-1", "p-2"},
                          {"saal-1"},
                          "kapelle-2",
                          "Orgel gewünscht"}},
      {A::EditAppointment{"0190b5c2-4444-7a3b-9c4d-5e6f7a8b9c0d", TextChange::keep(), "Trauerfeier", std::nullopt, 90,
                          Texts{"p-1"}, std::nullopt, TextChange::clear(), std::nullopt}},
      {A::UpdateCaseData{c, {}, {"angehoerige"}, {}, {}}},
      {A::MarkDeregistration{c, "d-1", DeregistrationWay::email, "per Mail an die Rentenkasse"}},
      {A::SetFlowSeat{c, "feier.termin", 2, "p-3"}},
      {A::RecordRequestAnswer{c,
                              {"pfarrer",
                               "first",
                               {RequestAnswer::Accepted{{"2024-05-03"}, "zeit", "Pfr. Schmidt", std::nullopt}},
                               AnswerSource::hand,
                               std::nullopt,
                               "2024-04-30T12:00:00Z"}}},
  };
  std::vector<Action> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.push_back(kinds[i % kinds.size()]);
  return out;
}

constexpr std::size_t kActions = 100000;

void BM_WriteActions(benchmark::State& state) {
  const auto actions = mixed_actions(kActions);
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& a : actions) {
      std::string text = write_action(a);
      bytes += text.size();
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
  state.SetItemsProcessed(static_cast<std::int64_t>(kActions * state.iterations()));
}
BENCHMARK(BM_WriteActions)->Unit(benchmark::kMillisecond);

void BM_ReadActions(benchmark::State& state) {
  std::vector<std::string> texts;
  std::size_t bytes = 0;
  for (const auto& a : mixed_actions(kActions)) {
    texts.push_back(write_action(a));
    bytes += texts.back().size();
  }
  for (auto _ : state) {
    for (const auto& t : texts) {
      auto a = read_action(t);
      if (!a) state.SkipWithError("unreadable action");
      benchmark::DoNotOptimize(a);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
  state.SetItemsProcessed(static_cast<std::int64_t>(kActions * state.iterations()));
}
BENCHMARK(BM_ReadActions)->Unit(benchmark::kMillisecond);

// Only the buffering that reading an action starts with: the same texts
// taken into buffered values, for comparison with BM_ReadActions.
void BM_BufferActionTexts(benchmark::State& state) {
  std::vector<std::string> texts;
  std::size_t bytes = 0;
  for (const auto& a : mixed_actions(kActions)) {
    texts.push_back(write_action(a));
    bytes += texts.back().size();
  }
  for (auto _ : state) {
    for (const auto& t : texts) {
      auto v = pelora::json::parse_buffered(t);
      benchmark::DoNotOptimize(v);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_BufferActionTexts)->Unit(benchmark::kMillisecond);

}  // namespace
