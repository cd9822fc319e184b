// Task references from JSON text and the note references of conflicts.
#include <gtest/gtest.h>

#include "store/codec/task_ref_json.hpp"
#include "text_cases.hpp"

namespace pelora::store {
namespace {

TEST(TaskRefJson, ReaderAndWriter) {
  test::run_text_cases("task_ref_read.txt", read_task_ref, write_task_ref);
}

TEST(TaskRefJson, NoteReferences) {
  using K = NoteReference::Kind;
  const TaskRef rule{TaskRef::Rule{"c", "r"}};
  const std::vector<std::pair<std::string, NoteReference>> rows = {
      {"@notiz", {K::case_note, {}}},
      {R"(@notiz:{"kind":"rule","case_id":"c","rule":"r"})", {K::task_note, rule}},
      {task_note_path(rule), {K::task_note, rule}},
      {R"(@notiz:{"kind":"task","task_id":"t"})", {}},
      {"@notiz:kein json", {}},
      {R"(@notiz:{"kind":"id","task_id":"t"} x)", {}},
      {"@notizen", {}},
      {"@notiz:", {}},
      {"verstorbener.name", {}},
  };
  for (const auto& [path, expected] : rows) EXPECT_EQ(note_reference(path), expected) << path;
}

}  // namespace
}  // namespace pelora::store
