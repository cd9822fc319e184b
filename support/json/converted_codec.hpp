#pragma once
// A codec for a value whose JSON form is another value (its wire form): both
// readers read the wire form through its own codec, and one function makes
// the value of it, so reading from text and from a parsed value cannot drift
// apart.
#include <string>
#include <utility>

#include "support/json/codec.hpp"
#include "support/json/reader.hpp"
#include "support/json/value.hpp"
#include "support/json/writer.hpp"

namespace pelora::json {

// Parse(wire, out, message) makes the value, or refuses with a message that
// is reported at the value's place; Print(value) gives the wire form.
template <class T, class Wire, auto Parse, auto Print>
struct ConvertedCodec {
  static bool read(TextReader& r, T& out) {
    Wire wire{};
    std::string message;
    if (!Codec<Wire>::read(r, wire)) return false;
    if (!Parse(std::move(wire), out, message)) return r.fail_here(std::move(message));
    return true;
  }
  static bool read(const Value& v, T& out, TreeReader& t) {
    Wire wire{};
    std::string message;
    if (!Codec<Wire>::read(v, wire, t)) return false;
    if (!Parse(std::move(wire), out, message)) return t.fail(std::move(message));
    return true;
  }
  static void write(Writer& w, const T& in) { Codec<Wire>::write(w, Print(in)); }
};

}  // namespace pelora::json
