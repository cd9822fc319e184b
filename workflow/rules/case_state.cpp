#include "workflow/rules/case_state.hpp"

#include <array>

namespace pelora::workflow::rules {

bool finished(StepState state) {
  return state == StepState::completed || state == StepState::skipped || state == StepState::not_applicable;
}

std::string_view message_word(StepState state) {
  static constexpr std::array<std::string_view, 9> kWords{
      "Inactive", "Ready", "InProgress", "Waiting", "Completed", "Skipped", "NotApplicable", "Cancelled", "Failed"};
  const auto i = static_cast<std::size_t>(state);
  return i < kWords.size() ? kWords[i] : std::string_view{};
}

}  // namespace pelora::workflow::rules
