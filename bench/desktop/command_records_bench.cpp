// A typical command's arguments and a large reply: reading the arguments of a case-data
// update of 20 fields (the case id and the map of form entries, from the parsed
// invocation, as the command does) and writing the case view of a case of 300 fields.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "desktop/commands/arguments.hpp"
#include "desktop/records/cases/case_view.hpp"
#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

std::string update_arguments() {
  std::string text = R"({"case_id":"c-0193a6f2","values":{)";
  for (int i = 0; i < 20; ++i) {
    if (i > 0) text += ',';
    if (i % 5 == 4)
      text += R"("verstorbener.feld_)" + std::to_string(i) + R"(":{"kind":"unknown"})";
    else
      text += R"("verstorbener.feld_)" + std::to_string(i) + R"(":{"kind":"value","text":"Wert Nummer )" +
              std::to_string(i) + R"("})";
  }
  return text + "}}";
}

void BM_ReadCaseDataUpdateArguments(benchmark::State& state) {
  const json::Value args = *json::parse(update_arguments());
  for (auto _ : state) {
    const CommandArgs read("update_case_data", args, false);
    auto case_id = read.text("case_id");
    auto values = read.read<InputValueMap>("values");
    if (!case_id || !values || values->size() != 20) std::abort();
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_ReadCaseDataUpdateArguments);

// The same with the parsing of the invocation's text.
void BM_ParseAndReadCaseDataUpdateArguments(benchmark::State& state) {
  const std::string text = update_arguments();
  for (auto _ : state) {
    auto args = json::parse(text);
    const CommandArgs read("update_case_data", *args, false);
    auto values = read.read<InputValueMap>("values");
    if (!values) std::abort();
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_ParseAndReadCaseDataUpdateArguments);

PersonCard person(int i) {
  return {"p-" + std::to_string(i),
          "Mitarbeiterin " + std::to_string(i),
          true,
          std::nullopt,
          std::nullopt,
          std::nullopt,
          "0731 12345",
          ""};
}

// 300 fields: their values, shown on 6 sections with 50 page values and 50 form fields
// each, with 20 steps, 30 tasks and as many task rows, 10 documents and 10 attachments.
CaseView large_case() {
  CaseView v;
  v.id = "c-0193a6f2";
  v.revision = 42;
  v.number = "2026-0815";
  v.full_name = "Erika Mustermann";
  for (int i = 0; i < 300; ++i) {
    const std::string key = "abschnitt_" + std::to_string(i / 50) + ".feld_" + std::to_string(i);
    v.values.emplace(key, i % 7 == 0 ? InputValue(input::Empty{}) : InputValue("Wert " + std::to_string(i)));
  }
  for (int s = 0; s < 6; ++s) {
    SectionView section{"s-" + std::to_string(s), "Abschnitt " + std::to_string(s), "open", 50, true};
    SectionPage page;
    page.title = "Seite";
    for (int i = 0; i < 50; ++i) {
      const std::string n = std::to_string(s * 50 + i);
      page.values.push_back({"Feld " + n, "Wert " + std::to_string(i), "text", std::nullopt});
      FormFieldView field;
      field.path = "abschnitt_" + std::to_string(s) + ".feld_" + n;
      field.label = "Feld " + n;
      field.group = "Angaben";
      field.kind = i % 10 == 0 ? "choice" : "text";
      if (i % 10 == 0) field.options = {{"ja", "Ja"}, {"nein", "Nein"}};
      field.allows_unknown = true;
      page.fields.push_back(std::move(field));
    }
    section.pages.push_back(std::move(page));
    v.sections.push_back(std::move(section));
  }
  for (int i = 0; i < 20; ++i) v.steps.push_back({"s-" + std::to_string(i), "Schritt", "done"});
  for (int i = 0; i < 30; ++i) {
    CaseTaskView task;
    task.id = "t-" + std::to_string(i);
    task.step = "s-1";
    task.name = "Aufgabe";
    task.status = "offen";
    task.assignees = {person(i)};
    v.tasks.push_back(task);
    TaskRowView row;
    row.kind = "task";
    row.task_id = task.id;
    row.case_id = v.id;
    row.name = task.name;
    row.assignees = {person(i)};
    row.type = TaskTypeRef{"anruf", "Anruf", "call"};
    v.case_tasks.push_back(std::move(row));
  }
  for (int i = 0; i < 10; ++i) {
    v.documents.push_back({"d-" + std::to_string(i), "auftrag", "Auftrag", 1, true, "2026-01-01T10:00:00Z", true});
    CaseAttachmentView a;
    a.id = "a-" + std::to_string(i);
    a.name = "foto.jpg";
    a.sha256 = std::string(64, 'a');
    a.size = 123456;
    v.attachments.push_back(std::move(a));
  }
  v.me = "p-1";
  return v;
}

void BM_WriteCaseViewOf300Fields(benchmark::State& state) {
  const CaseView view = large_case();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string reply = json::to_text(view);
    bytes = reply.size();
    benchmark::DoNotOptimize(reply);
  }
  state.counters["reply_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteCaseViewOf300Fields);

}  // namespace
}  // namespace pelora::desktop
