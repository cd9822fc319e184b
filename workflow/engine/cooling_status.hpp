#pragma once
// The cooling status of a case while the deceased lies in cooling: on the
// stretcher, ready, coffined, seized or locked, whether it is urgent, the
// coffining step worth pointing to and the text of the step that locks it.
#include <cstdint>
#include <optional>
#include <string>

#include "workflow/definition/definition.hpp"
#include "workflow/rules/case_state.hpp"

namespace pelora::workflow::engine {

enum class CoolingState : std::uint8_t { Stretcher = 0, Ready, Coffined, Seized, Locked };

struct CoolingStatus {
  CoolingState state = CoolingState::Stretcher;
  bool urgent = false;
  std::optional<std::string> coffining_hint;
  std::optional<std::string> lock_text;
  bool operator==(const CoolingStatus&) const = default;
};

CoolingStatus case_cooling_status(const Definition& definition, domain::ValueLookup lookup,
                                  const rules::StepStates& steps);

const json::Words& json_words(json::Type<CoolingState>);

}  // namespace pelora::workflow::engine
