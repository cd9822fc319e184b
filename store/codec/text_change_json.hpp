#pragma once
// A three-way change in JSON: the key left out keeps the stored value, null
// clears it, a text sets it. Declare such fields defaulted and skip_if_empty.
#include "store/codec/action.hpp"
#include "support/json/codec.hpp"

namespace pelora::json {

template <>
struct Codec<store::TextChange> {
  static bool read(TextReader& r, store::TextChange& out) {
    std::optional<std::string> v;
    if (!Codec<std::optional<std::string>>::read(r, v)) return false;
    out = v ? store::TextChange::set(std::move(*v)) : store::TextChange::clear();
    return true;
  }
  static bool read(const Value& v, store::TextChange& out, TreeReader& t) {
    std::optional<std::string> s;
    if (!Codec<std::optional<std::string>>::read(v, s, t)) return false;
    out = s ? store::TextChange::set(std::move(*s)) : store::TextChange::clear();
    return true;
  }
  static void write(Writer& w, const store::TextChange& c) {
    if (c.kind == store::TextChange::Kind::set)
      w.string(c.text);
    else
      w.null();
  }
};

}  // namespace pelora::json
