#pragma once
// What the acting person had in front of them when they queued an action:
// the case field values they saw, the state of the step they acted on and the
// case note. Kept beside the action and pushed to the server with it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "domain/cases/field_value.hpp"
#include "store/codec/step_state.hpp"

namespace pelora::store {

struct StepSeen {
  StepState state = StepState::inactive;
  std::uint32_t reopen_count = 0;
  bool operator==(const StepSeen&) const = default;
};

struct NoteSeen {
  std::optional<std::string> text;
  bool operator==(const NoteSeen&) const = default;
};

struct OpSeen {
  // Field key -> the value seen, or none when the field had no value.
  std::map<std::string, std::optional<domain::FieldValue>> fields;
  std::optional<StepSeen> step;
  std::optional<NoteSeen> note;
  bool operator==(const OpSeen&) const = default;
};

}  // namespace pelora::store
