#include "desktop/records/cases/input_value.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Tagged& json_tagged(json::Type<InputValue>) {
  static constexpr std::string_view words[] = {"value", "empty", "unknown", "none"};
  static constexpr std::string_view names[] = {"Value", "Empty", "Unknown", "NoneChosen"};
  static constexpr auto variants = json::variants<InputValue>(words);
  static constexpr json::Tagged tagged{"InputValue", json::Tagging::adjacent, "kind", "text", words, variants, {},
                                       names};
  return tagged;
}

}  // namespace pelora::desktop
