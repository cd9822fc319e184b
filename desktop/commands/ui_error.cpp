#include "desktop/commands/ui_error.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Words& json_words(json::Type<UiErrorKind>) {
  static constexpr auto words = json::word_table<UiErrorKind>({{UiErrorKind::wrong_key, "wrong_key"}, {UiErrorKind::not_found, "not_found"}, {UiErrorKind::invalid, "invalid"}, {UiErrorKind::internal, "internal"}, {UiErrorKind::unauthenticated, "unauthenticated"}, {UiErrorKind::forbidden, "forbidden"}});
  static constexpr json::Words w{"UiErrorKind", words};
  return w;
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
