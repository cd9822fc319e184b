#pragma once
// Field helpers the domain's JSON tables share: weeks of seven entries,
// members written only when they differ from their default, and members
// whose JSON form is a text read by a function of ours (dates, day texts).
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "domain/json/week.hpp"
#include "support/json/json.hpp"
#include "support/time/date.hpp"

namespace pelora::json {

// A week is an array of exactly seven elements, Monday first: a shorter one
// is an invalid length, an eighth element is refused as trailing characters.
inline constexpr std::string_view expected_week = "an array of length 7";

template <class T>
struct Codec<domain::Week<T>> {
  static bool read(TextReader& r, domain::Week<T>& out) {
    std::vector<T> items;
    if (!Codec<std::vector<T>>::read(r, items)) return false;
    if (items.size() > 7) return r.fail_here(std::string(msg::trailing_characters));
    if (items.size() < 7) return r.fail_here(msg::invalid_length(items.size(), expected_week));
    for (std::size_t i = 0; i < 7; ++i) out[i] = std::move(items[i]);
    return true;
  }
  static bool read(const Value& v, domain::Week<T>& out, TreeReader& t) {
    std::vector<T> items;
    if (!Codec<std::vector<T>>::read(v, items, t)) return false;
    if (items.size() > 7) return t.fail(std::string(msg::trailing_characters));
    if (items.size() < 7) return t.fail(msg::invalid_length(items.size(), expected_week));
    for (std::size_t i = 0; i < 7; ++i) out[i] = std::move(items[i]);
    return true;
  }
  static void write(Writer& w, const domain::Week<T>& week) {
    w.begin_array();
    for (const T& e : week) Codec<T>::write(w, e);
    w.end_array();
  }
};

namespace domain_detail {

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
  static void write(Writer& w, const void* o) { Codec<Wire>::write(w, Print(static_cast<const member_record<M>*>(o)->*M)); }
};

}  // namespace domain_detail

// Read when present (else the member keeps its initial value), written only
// when it differs from the value a default-constructed record holds.
template <auto M>
constexpr Field field_unless_default(std::string_view key) {
  Field f = field<M>(key).defaulted().skip_if_zero();
  f.skipped = &domain_detail::equals_default<M>;
  return f;
}

// A member read and written as a text through the given functions.
template <auto M, auto Parse, auto Print>
constexpr Field text_field(std::string_view key) {
  Field f;
  f.key = key;
  f.presence = detail::is_optional<domain_detail::member_value<M>> ? Presence::optional : Presence::required;
  f.skipped = &detail::field_skipped<M>;
  using TM = domain_detail::TextMember<M, Parse, Print>;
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
  using WM = domain_detail::WireMember<M, Wire, Parse, Print>;
  f.read_text = &WM::read_text;
  f.read_tree = &WM::read_tree;
  f.write = &WM::write;
  return f;
}

}  // namespace pelora::json

namespace pelora::domain {

// "YYYY-MM-DD" as the time layer reads and writes it.
bool parse_date_text(const std::string& text, time::Date& out, std::string& message);
std::string date_text(const time::Date& d);

}  // namespace pelora::domain
