#pragma once
// Field helpers for record tables: members written only when they differ from
// their default, and members whose JSON form is a text or another value read
// and written through functions of the caller's own.
#include <optional>
#include <string>
#include <string_view>

#include "support/json/codec.hpp"
#include "support/json/reader.hpp"
#include "support/json/record.hpp"
#include "support/json/value.hpp"
#include "support/json/writer.hpp"

namespace pelora::json {

namespace member_detail {

template <auto M>
using member_value = typename detail::member_of<decltype(M)>::value;
template <auto M>
using member_record = typename detail::member_of<decltype(M)>::record;

template <auto M>
bool equals_default(const void* o, WriteRule) {
  return static_cast<const member_record<M>*>(o)->*M == (member_record<M>{}.*M);
}

// A member whose JSON form is a text: Parse(text, out, message) reads it.
template <auto M, bool (*Parse)(const std::string&, member_value<M>&, std::string&),
          std::string (*Print)(const member_value<M>&)>
struct TextMember {
  static bool read_text(TextReader& r, void* o) {
    std::string s, message;
    if (!Codec<std::string>::read(r, s)) return false;
    if (!Parse(s, static_cast<member_record<M>*>(o)->*M, message)) return r.fail_here(std::move(message));
    return true;
  }
  static bool read_tree(const Value& v, void* o, TreeReader& t) {
    std::string s, message;
    if (!Codec<std::string>::read(v, s, t)) return false;
    if (!Parse(s, static_cast<member_record<M>*>(o)->*M, message)) return t.fail(std::move(message));
    return true;
  }
  static void write(Writer& w, const void* o) { w.string(Print(static_cast<const member_record<M>*>(o)->*M)); }
};

// A member whose JSON form is a value of type Wire converted by our functions.
template <auto M, class Wire, bool (*Parse)(const Wire&, member_value<M>&, std::string&),
          Wire (*Print)(const member_value<M>&)>
struct WireMember {
  static bool read_text(TextReader& r, void* o) {
    Wire wire{};
    std::string message;
    if (!Codec<Wire>::read(r, wire)) return false;
    if (!Parse(wire, static_cast<member_record<M>*>(o)->*M, message)) return r.fail_here(std::move(message));
    return true;
  }
  static bool read_tree(const Value& v, void* o, TreeReader& t) {
    Wire wire{};
    std::string message;
    if (!Codec<Wire>::read(v, wire, t)) return false;
    if (!Parse(wire, static_cast<member_record<M>*>(o)->*M, message)) return t.fail(std::move(message));
    return true;
  }
  static void write(Writer& w, const void* o) {
    Codec<Wire>::write(w, Print(static_cast<const member_record<M>*>(o)->*M));
  }
};

// An optional member given only by a value of its own type: null is refused.
template <class T>
struct PresentCodec {
  static bool read(TextReader& r, std::optional<T>& out) { return Codec<T>::read(r, out.emplace()); }
  static bool read(const Value& v, std::optional<T>& out, TreeReader& t) { return Codec<T>::read(v, out.emplace(), t); }
  static void write(Writer& w, const std::optional<T>& in) { Codec<T>::write(w, *in); }
};

}  // namespace member_detail

// Read when present (else the member keeps its initial value), written only
// when it differs from the value a default-constructed record holds.
template <auto M>
constexpr Field field_unless_default(std::string_view key) {
  Field f = field<M>(key).defaulted().skip_if_zero();
  f.skipped = &member_detail::equals_default<M>;
  return f;
}

// An optional member whose key may be left out (none) but whose value, when
// given, is never null; written only when it holds a value.
template <auto M>
constexpr Field present_field(std::string_view key) {
  using V = typename member_detail::member_value<M>::value_type;
  Field f = field<M>(key).defaulted().skip_if_none();
  using C = member_detail::PresentCodec<V>;
  f.read_text = [](TextReader& r, void* o) { return C::read(r, static_cast<member_detail::member_record<M>*>(o)->*M); };
  f.read_tree = [](const Value& v, void* o, TreeReader& t) {
    return C::read(v, static_cast<member_detail::member_record<M>*>(o)->*M, t);
  };
  f.write = [](Writer& w, const void* o) { C::write(w, static_cast<const member_detail::member_record<M>*>(o)->*M); };
  return f;
}

// A position of the array form whose element is read past and not kept. No
// key of the object form names it, and the writers leave it out.
constexpr Field unused_position() {
  Field f;
  f.presence = Presence::defaulted;
  f.rule = WriteRule::skip_if_none;
  f.read_text = [](TextReader& r, void*) { return r.skip(); };
  f.read_tree = [](const Value&, void*, TreeReader&) { return true; };
  f.write = [](Writer&, const void*) {};
  f.skipped = [](const void*, WriteRule) { return true; };
  return f;
}

// A member read and written as a text through the given functions.
template <auto M, auto Parse, auto Print>
constexpr Field text_field(std::string_view key) {
  Field f;
  f.key = key;
  f.presence = detail::is_optional<member_detail::member_value<M>> ? Presence::optional : Presence::required;
  f.skipped = &detail::field_skipped<M>;
  using TM = member_detail::TextMember<M, Parse, Print>;
  f.read_text = &TM::read_text;
  f.read_tree = &TM::read_tree;
  f.write = &TM::write;
  return f;
}

// A member read and written as a Wire value through the given functions.
template <auto M, class Wire, auto Parse, auto Print>
constexpr Field wire_field(std::string_view key) {
  Field f;
  f.key = key;
  f.presence = Presence::required;
  f.skipped = &detail::field_skipped<M>;
  using WM = member_detail::WireMember<M, Wire, Parse, Print>;
  f.read_text = &WM::read_text;
  f.read_tree = &WM::read_tree;
  f.write = &WM::write;
  return f;
}

}  // namespace pelora::json
