#pragma once

// A field that someone else saved while this person edited it, as the server
// reports it in its error replies, with the form inputs it offers.

#include <optional>
#include <string>
#include <variant>

#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::sync {

namespace inputs {
struct Empty {
  bool operator==(const Empty&) const = default;
};
struct Unknown {
  bool operator==(const Unknown&) const = default;
};
struct NoneChosen {
  bool operator==(const NoneChosen&) const = default;
};
}  // namespace inputs

// The value of one form input: a text, empty, marked unknown or marked as
// having none.
struct InputValue : std::variant<std::string, inputs::Empty, inputs::Unknown, inputs::NoneChosen> {
  using variant::variant;
};

struct ChangedField {
  std::string path;  // the key path of the field in the case data
  std::string label;
  std::string saved;  // the saved value as display text
  InputValue saved_input;
  std::string by;
  std::string at;
  std::string mine;  // what this person tried to save, as display text
  std::optional<InputValue> reload_input;
  std::optional<InputValue> overwrite_input;
  bool operator==(const ChangedField&) const = default;
};

const json::Tagged& json_tagged(json::Type<InputValue>);
const json::Record& json_record(json::Type<ChangedField>);

}  // namespace pelora::sync
