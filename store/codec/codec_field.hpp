#pragma once
// A field of a record table whose value is read and written by a codec of
// its own rather than by json::Codec of the member's type (a value whose one
// JSON form belongs to this layer).
#include <string_view>

#include "support/json/record.hpp"

namespace pelora::store {

// C has read (text and value) and write, as json::Codec has.
template <auto M, class C>
constexpr json::Field codec_field(std::string_view key, json::Presence presence = json::Presence::required) {
  using MT = json::detail::member_of<decltype(M)>;
  using R = typename MT::record;
  json::Field f;
  f.key = key;
  f.presence = presence;
  f.read_text = [](json::TextReader& r, void* o) { return C::read(r, static_cast<R*>(o)->*M); };
  f.read_tree = [](const json::Value& v, void* o, json::TreeReader& t) {
    return C::read(v, static_cast<R*>(o)->*M, t);
  };
  f.write = [](json::Writer& w, const void* o) { C::write(w, static_cast<const R*>(o)->*M); };
  f.skipped = &json::detail::field_skipped<M>;
  return f;
}

}  // namespace pelora::store
