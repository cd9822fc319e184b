#include "workflow/engine/engine_change.hpp"

#include <fmt/format.h>

#include "support/json/value.hpp"

namespace pelora::workflow::engine {
namespace {

struct Message {
  std::string operator()(const engine_errors::UnknownStep& e) const { return fmt::format("unknown step `{}`", e.step); }
  std::string operator()(const engine_errors::MissingFields& e) const {
    std::string list = "[";
    for (std::size_t i = 0; i < e.fields.size(); ++i) {
      if (i > 0) list += ", ";
      list += json::to_text(json::Value(e.fields[i]));
    }
    list += "]";
    return fmt::format("step `{}` cannot be completed, missing fields: {}", e.step, list);
  }
  std::string operator()(const engine_errors::InvalidTransition& e) const {
    return fmt::format("event {} is not allowed for step `{}` in state {}", e.event, e.step,
                       rules::message_word(e.state));
  }
  std::string operator()(const engine_errors::DefinitionMismatch& e) const {
    return fmt::format("case is bound to {} v{}, engine was given {} v{}", e.expected_id, e.expected_version,
                       e.actual_id, e.actual_version);
  }
  std::string operator()(const engine_errors::UnknownDocument& e) const {
    return fmt::format("unknown document `{}`", e.document);
  }
};

}  // namespace

std::string EngineError::message() const {
  return std::visit(Message{}, error);
}

}  // namespace pelora::workflow::engine
