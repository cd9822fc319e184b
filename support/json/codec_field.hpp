#pragma once
// A field of a record table whose value is read and written by a codec of
// its own rather than by json::Codec of the member's type (a value whose one
// JSON form belongs to this layer).
#include <string_view>

#include "support/json/codec.hpp"
#include "support/json/reader.hpp"
#include "support/json/record.hpp"
#include "support/json/value.hpp"
#include "support/json/writer.hpp"

namespace pelora::json {

// C has read (text and value) and write, as json::Codec has.
template <auto M, class C>
constexpr Field codec_field(std::string_view key, Presence presence = Presence::required) {
  using MT = detail::member_of<decltype(M)>;
  using R = typename MT::record;
  Field f;
  f.key = key;
  f.presence = presence;
  f.read_text = [](TextReader& r, void* o) { return C::read(r, static_cast<R*>(o)->*M); };
  f.read_tree = [](const Value& v, void* o, TreeReader& t) { return C::read(v, static_cast<R*>(o)->*M, t); };
  f.write = [](Writer& w, const void* o) { C::write(w, static_cast<const R*>(o)->*M); };
  f.skipped = &detail::field_skipped<M>;
  return f;
}

// An object with free keys (field keys) whose values have the codec C; a
// repeated key keeps the later value, the keys are written in byte order.
// With `Nullable` a member may be null (no value).
template <class C, bool Nullable = false>
struct KeyedCodec {
  template <class Map>
  static bool read(TextReader& r, Map& out) {
    out.clear();
    return detail::read_members(r, [&](std::string name) {
      typename Map::mapped_type value{};
      if constexpr (Nullable) {
        if (r.peek() == 'n') {
          r.bump();
          if (!r.literal("ull")) return false;
        } else if (!C::read(r, value.emplace())) {
          return false;
        }
      } else if (!C::read(r, value)) {
        return false;
      }
      out.insert_or_assign(std::move(name), std::move(value));
      return true;
    });
  }
  template <class Map>
  static bool read(const Value& v, Map& out, TreeReader& t) {
    if (!v.is_object()) return t.invalid_type(v, expected_map);
    out.clear();
    for (const auto& [key, e] : v.as_object()) {
      typename Map::mapped_type value{};
      if constexpr (Nullable) {
        if (!e.is_null() && !C::read(e, value.emplace(), t)) return false;
      } else if (!C::read(e, value, t)) {
        return false;
      }
      out.insert_or_assign(key, std::move(value));
    }
    return true;
  }
  template <class Map>
  static void write(Writer& w, const Map& m) {
    w.begin_object();
    for (const auto& [key, e] : m) {
      w.key(key);
      if constexpr (Nullable) {
        if (e)
          C::write(w, *e);
        else
          w.null();
      } else {
        C::write(w, e);
      }
    }
    w.end_object();
  }
};

}  // namespace pelora::json
