#include "sync/views/changed_field.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Tagged& json_tagged(json::Type<InputValue>) {
  static constexpr std::string_view words[] = {"value", "empty", "unknown", "none"};
  static constexpr std::string_view names[] = {"Value", "Empty", "Unknown", "NoneChosen"};
  static constexpr auto variants = json::variants<InputValue>(words);
  static constexpr json::Tagged t{"InputValue", json::Tagging::adjacent, "kind", "text", words, variants, {}, names};
  return t;
}

const json::Record& json_record(json::Type<ChangedField>) {
  using C = ChangedField;
  static constexpr json::Field fields[] = {
      json::field<&C::path>("path"),
      json::field<&C::label>("label"),
      json::field<&C::saved>("saved"),
      json::field<&C::saved_input>("saved_input"),
      json::field<&C::by>("by"),
      json::field<&C::at>("at"),
      json::field<&C::mine>("mine"),
      json::field<&C::reload_input>("reload_input").defaulted().skip_if_none(),
      json::field<&C::overwrite_input>("overwrite_input").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"ChangedField", fields};
  return record;
}

}  // namespace pelora::sync
