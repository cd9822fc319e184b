#pragma once
// What the interface sends along with a user's feedback: where it was written, and the
// answers picked to its questions.
#include <cstdint>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

struct FeedbackContext {
  std::string build;
  std::string platform;
  std::string area;  // of the interface
  std::string route;
  std::string viewport;
  bool online = false;
  std::uint32_t pending = 0;
  bool operator==(const FeedbackContext&) const = default;
};

struct FeedbackPick {
  std::string label;  // of the question
  std::string choice;
  bool operator==(const FeedbackPick&) const = default;
};

const json::Record& json_record(json::Type<FeedbackContext>);
const json::Record& json_record(json::Type<FeedbackPick>);

}  // namespace pelora::desktop
