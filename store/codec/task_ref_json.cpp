#include "store/codec/task_ref_json.hpp"

#include <iterator>

#include "support/json/json.hpp"

namespace pelora::store {

namespace {

constexpr json::Field kStepFields[] = {
    json::field<&TaskRef::Step::case_id>("case_id"),
    json::field<&TaskRef::Step::step>("step"),
};
constexpr json::Record kStep{"TaskRef::Step", kStepFields, true};
constexpr json::Field kRuleFields[] = {
    json::field<&TaskRef::Rule::case_id>("case_id"),
    json::field<&TaskRef::Rule::rule>("rule"),
};
constexpr json::Record kRule{"TaskRef::Rule", kRuleFields, true};
constexpr json::Field kIdFields[] = {json::field<&TaskRef::Id::task_id>("task_id")};
constexpr json::Record kId{"TaskRef::Id", kIdFields, true};

}  // namespace

namespace task_refs {
const json::Record& json_record(json::Type<Step>) {
  return kStep;
}
const json::Record& json_record(json::Type<Rule>) {
  return kRule;
}
const json::Record& json_record(json::Type<Id>) {
  return kId;
}
}  // namespace task_refs

namespace {
constexpr std::string_view kWords[] = {"step", "rule", "id"};
constexpr auto kVariants = json::variants<TaskRef>(kWords);
constexpr json::Tagged kTaskRef{"TaskRef", json::Tagging::internal, "kind", {}, kWords, kVariants};
}  // namespace

const json::Tagged& json_tagged(json::Type<TaskRef>) {
  return kTaskRef;
}

std::string write_task_ref(const TaskRef& ref) {
  return json::to_text(ref);
}

std::expected<TaskRef, json::Error> read_task_ref(std::string_view text) {
  return json::from_text<TaskRef>(text);
}

NoteReference note_reference(std::string_view field_path) {
  if (field_path == kCaseNoteMarker) return {NoteReference::Kind::case_note, {}};
  if (!field_path.starts_with(kTaskNotePrefix)) return {};
  auto ref = read_task_ref(field_path.substr(kTaskNotePrefix.size()));
  if (!ref) return {};
  return {NoteReference::Kind::task_note, std::move(*ref)};
}

std::string task_note_path(const TaskRef& ref) {
  return std::string(kTaskNotePrefix) + write_task_ref(ref);
}

}  // namespace pelora::store
