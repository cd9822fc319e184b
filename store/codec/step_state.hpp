#pragma once
// The state of one step of a case's process and the status of one task, as
// kept wherever they are stored in JSON or columns.
namespace pelora::store {

enum class StepState : unsigned char {
  inactive,
  ready,
  in_progress,
  waiting,
  completed,
  skipped,
  not_applicable,
  cancelled,
  failed,
};

// Every status but open counts as done.
enum class TaskStatus : unsigned char { open, completed, skipped, not_applicable };

}  // namespace pelora::store
