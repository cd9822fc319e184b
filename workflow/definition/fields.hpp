#pragma once
// The three field shapes of the definition's records besides required ones.
// Every key of a definition record that is not required may also be left
// off the end of the record's array form.
#include <string_view>

#include "support/json/record.hpp"

namespace pelora::workflow::def {

// An optional value: absent or null is none; written only when present.
template <auto M>
constexpr json::Field opt(std::string_view key) {
  return json::field<M>(key).defaulted().skip_if_none();
}
// A list or map: absent is empty; written only when not empty.
template <auto M>
constexpr json::Field list(std::string_view key) {
  return json::field<M>(key).defaulted().skip_if_empty();
}
// A flag: absent is false; written only when true.
template <auto M>
constexpr json::Field flag(std::string_view key) {
  return json::field<M>(key).defaulted().skip_if_false();
}

}  // namespace pelora::workflow::def
