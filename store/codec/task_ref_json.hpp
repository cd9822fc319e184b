#pragma once
// The JSON form of a task reference, {"kind":"step","case_id":..,"step":..},
// and the note references that a conflict's field path holds.
#include <expected>
#include <string>
#include <string_view>

#include "store/codec/task_ref.hpp"
#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::store {

const json::Tagged& json_tagged(json::Type<TaskRef>);

std::string write_task_ref(const TaskRef& ref);
std::expected<TaskRef, json::Error> read_task_ref(std::string_view text);

// What a conflict's field path names: the case's note ("@notiz"), the note
// of a task ("@notiz:" followed by the task reference's JSON), or no note.
struct NoteReference {
  enum class Kind : unsigned char { none, case_note, task_note };
  Kind kind = Kind::none;
  TaskRef task;  // for a task note
  bool operator==(const NoteReference&) const = default;
};
inline constexpr std::string_view kCaseNoteMarker = "@notiz";
inline constexpr std::string_view kTaskNotePrefix = "@notiz:";

// A path whose task reference cannot be read names no note; nothing fails.
NoteReference note_reference(std::string_view field_path);
std::string task_note_path(const TaskRef& ref);

}  // namespace pelora::store
