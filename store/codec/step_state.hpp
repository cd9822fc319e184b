#pragma once
// The state of one step of a case's process, as kept wherever a step state is
// stored in JSON.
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

}  // namespace pelora::store
