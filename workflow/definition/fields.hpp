#pragma once
// The three field shapes of the definition's records besides required ones.
// Every key of a definition record that is not required may also be left
// off the end of the record's array form.
#include <string_view>
#include <type_traits>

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

namespace pelora::workflow::def {

// A field of a read form bound to a member of the held record inside it
// (`In::held.*Inner`), so that the two forms share their members.
template <auto Outer, auto Inner>
constexpr json::Field nested(std::string_view key) {
  using In = typename json::detail::member_of<decltype(Outer)>::record;
  using Held = typename json::detail::member_of<decltype(Outer)>::value;
  using V = typename json::detail::member_of<decltype(Inner)>::value;
  static_assert(std::is_same_v<typename json::detail::member_of<decltype(Inner)>::record, Held>);
  json::Field f;
  f.key = key;
  f.presence = json::detail::is_optional<V> ? json::Presence::optional : json::Presence::required;
  f.read_text = [](json::TextReader& r, void* o) {
    return json::Codec<V>::read(r, (static_cast<In*>(o)->*Outer).*Inner);
  };
  f.read_tree = [](const json::Value& v, void* o, json::TreeReader& t) {
    return json::Codec<V>::read(v, (static_cast<In*>(o)->*Outer).*Inner, t);
  };
  f.write = [](json::Writer& w, const void* o) {
    json::Codec<V>::write(w, (static_cast<const In*>(o)->*Outer).*Inner);
  };
  f.skipped = [](const void* o, json::WriteRule rule) {
    return json::detail::field_skipped<Inner>(&(static_cast<const In*>(o)->*Outer), rule);
  };
  return f;
}

}  // namespace pelora::workflow::def
