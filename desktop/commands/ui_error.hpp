#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"
#include "sync/views/changed_field.hpp"

namespace pelora::desktop {

// The class of a command's failure; the interface reads it to decide how to react.
enum class UiErrorKind { wrong_key, not_found, invalid, internal, unauthenticated, forbidden };

// A field that someone else changed, as the server reports it inside its error records.
using ChangedField = sync::ChangedField;

// The one error record every command answers on failure. `need` and `changed` are only
// filled in records the server sent; the program's own constructors leave them empty.
struct UiError {
  UiErrorKind kind = UiErrorKind::internal;
  std::string message;
  std::vector<std::string> unmet;
  std::optional<std::string> need;
  std::vector<ChangedField> changed;

  static UiError internal(std::string message) { return {UiErrorKind::internal, std::move(message)}; }
  static UiError invalid(std::string message) { return {UiErrorKind::invalid, std::move(message)}; }
  static UiError unauthenticated(std::string message) {
    return {UiErrorKind::unauthenticated, std::move(message)};
  }
};

// The answer when nobody is signed in or the session has run out.
inline constexpr std::string_view kSessionExpired = "Die Sitzung ist abgelaufen. Bitte erneut anmelden.";

// The JSON form: keys in alphabetical order, `unmet`, `need` and `changed` only when set.
std::string to_json_text(const UiError& error);

const json::Record& json_record(json::Type<UiError>);
const json::Words& json_words(json::Type<UiErrorKind>);

}  // namespace pelora::desktop
