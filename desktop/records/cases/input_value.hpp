#pragma once
// The entry of one case field as the case form sends it: a value with its text, or one
// of three marks saying why there is none. Maps of them carry the `values`, `prefill`
// and `seen` arguments of the case commands.
#include <map>
#include <string>
#include <variant>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

namespace input {
struct Empty {  // left empty
  bool operator==(const Empty&) const = default;
};
struct Unknown {  // nobody knows the value
  bool operator==(const Unknown&) const = default;
};
struct NoneChosen {  // the user chose none
  bool operator==(const NoneChosen&) const = default;
};
}  // namespace input

// {"kind":"value","text":"Müller"}, {"kind":"empty"}, or the array ["value","Müller"].
struct InputValue : std::variant<std::string, input::Empty, input::Unknown, input::NoneChosen> {
  using variant::variant;
  bool operator==(const InputValue&) const = default;
};
const json::Tagged& json_tagged(json::Type<InputValue>);

// Case field keys to their entries, in byte order of the keys.
using InputValueMap = std::map<std::string, InputValue>;

}  // namespace pelora::desktop
