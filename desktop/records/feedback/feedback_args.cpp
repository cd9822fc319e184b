#include "desktop/records/feedback/feedback_args.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<FeedbackContext>) {
  using F = FeedbackContext;
  static constexpr json::Field fields[] = {
      json::field<&F::build>("build").defaulted(),       json::field<&F::platform>("platform").defaulted(),
      json::field<&F::area>("area").defaulted(),         json::field<&F::route>("route").defaulted(),
      json::field<&F::viewport>("viewport").defaulted(), json::field<&F::online>("online").defaulted(),
      json::field<&F::pending>("pending").defaulted(),
  };
  static constexpr json::Record record{"FeedbackContext", fields};
  return record;
}

const json::Record& json_record(json::Type<FeedbackPick>) {
  static constexpr json::Field fields[] = {
      json::field<&FeedbackPick::label>("label"),
      json::field<&FeedbackPick::choice>("choice"),
  };
  static constexpr json::Record record{"FeedbackPick", fields};
  return record;
}

}  // namespace pelora::desktop
