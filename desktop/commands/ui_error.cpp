#include "desktop/commands/ui_error.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Words& json_words(json::Type<UiErrorKind>) {
  static constexpr auto words = json::word_table<UiErrorKind>({{UiErrorKind::wrong_key, "wrong_key"}, {UiErrorKind::not_found, "not_found"}, {UiErrorKind::invalid, "invalid"}, {UiErrorKind::internal, "internal"}, {UiErrorKind::unauthenticated, "unauthenticated"}, {UiErrorKind::forbidden, "forbidden"}});
  static constexpr json::Words w{"UiErrorKind", words};
  return w;
}

const json::Record& json_record(json::Type<ChangedField>) {
  static constexpr json::Field fields[] = {
      json::field<&ChangedField::at>("at"),
      json::field<&ChangedField::by>("by"),
      json::field<&ChangedField::label>("label"),
      json::field<&ChangedField::mine>("mine"),
      json::field<&ChangedField::overwrite_input>("overwrite_input").skip_if_none(),
      json::field<&ChangedField::path>("path"),
      json::field<&ChangedField::reload_input>("reload_input").skip_if_none(),
      json::field<&ChangedField::saved>("saved"),
      json::field<&ChangedField::saved_input>("saved_input"),
  };
  static constexpr json::Record record{"ChangedField", fields};
  return record;
}

const json::Record& json_record(json::Type<UiError>) {
  static constexpr json::Field fields[] = {
      json::field<&UiError::changed>("changed").defaulted().skip_if_empty(),
      json::field<&UiError::kind>("kind"),
      json::field<&UiError::message>("message"),
      json::field<&UiError::need>("need").skip_if_none(),
      json::field<&UiError::unmet>("unmet").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"UiError", fields};
  return record;
}

std::string to_json_text(const UiError& error) { return json::to_text(error); }

}  // namespace pelora::desktop
