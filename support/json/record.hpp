#pragma once

// Records declared once as field tables; their readers (object and array
// form, from text, parsed or buffered values) and writers (compact and
// pretty) all come from the one table. See json.hpp for an example.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "support/json/codec.hpp"

namespace pelora::json {

// What an absent key (or an array that ended before the field) means.
enum class Presence : std::uint8_t {
  required,   // missing field error; in the array form the position must be there
  optional,   // absent or null gives none; in the array form the position must be there
  nullable,   // the key must be there, null gives none
  defaulted,  // absent keeps the member's initial value; may be missing at the end of an array
};

// When the writers leave a key out.
enum class WriteRule : std::uint8_t {
  always,
  skip_if_none,   // an empty optional
  skip_if_empty,  // an empty list, map or text
  skip_if_false,  // a false flag
  skip_if_zero,   // a number that is 0, or an empty text
};

struct Field {
  std::string_view key;
  std::string_view alias_key;  // a second name accepted when reading
  Presence presence = Presence::required;
  WriteRule rule = WriteRule::always;
  bool (*read_text)(TextReader&, void* record) = nullptr;
  bool (*read_tree)(const Value&, void* record, TreeReader&) = nullptr;
  void (*write)(Writer&, const void* record) = nullptr;
  bool (*skipped)(const void* record, WriteRule rule) = nullptr;
  // An embedded part: a member whose keys stand at the record's own level.
  // It takes every key the record does not declare (buffered in input order
  // and read after the closing brace); such a record has no array form.
  bool flatten = false;
  void (*write_inline)(Writer&, const void* record) = nullptr;

  constexpr Field alias(std::string_view a) const {
    Field f = *this;
    f.alias_key = a;
    return f;
  }
  constexpr Field required() const { return with_presence(Presence::required); }
  constexpr Field optional() const { return with_presence(Presence::optional); }
  constexpr Field nullable() const { return with_presence(Presence::nullable); }
  constexpr Field defaulted() const { return with_presence(Presence::defaulted); }
  constexpr Field skip_if_none() const { return with_rule(WriteRule::skip_if_none); }
  constexpr Field skip_if_empty() const { return with_rule(WriteRule::skip_if_empty); }
  constexpr Field skip_if_false() const { return with_rule(WriteRule::skip_if_false); }
  constexpr Field skip_if_zero() const { return with_rule(WriteRule::skip_if_zero); }
  constexpr Field with_presence(Presence p) const {
    Field f = *this;
    f.presence = p;
    return f;
  }
  constexpr Field with_rule(WriteRule r) const {
    Field f = *this;
    f.rule = r;
    return f;
  }
};

// A record's name (as error texts show it) and its fields in declaration order.
struct Record {
  std::string_view name;
  std::span<const Field> fields;
  // The fields of one variant of a tagged enumeration: `name` is then
  // "Enum::Variant" and error texts say "struct variant Enum::Variant".
  bool variant = false;
};

// A record type is declared by an overload found by argument-dependent lookup:
//   const json::Record& json_record(json::Type<Party>);
template <class T>
concept HasRecord = requires {
  { json_record(Type<T>{}) } -> std::same_as<const Record&>;
};

// The field number of a key: its position in the record's table (the key or
// its alias, compared exactly), or the number of fields for a key the record
// does not declare, which readers skip.
std::size_t field_number(const Record& rec, std::string_view key);
template <class T>
requires HasRecord<T> std::size_t field_number(std::string_view key) {
  return field_number(json_record(Type<T>{}), key);
}

// The engine behind every record (record.cpp).
bool read_record(TextReader& r, const Record& rec, void* out);
bool read_record(const Value& v, const Record& rec, void* out, TreeReader& t);
void write_record(Writer& w, const Record& rec, const void* in);
// Writes the fields into an object that the caller has opened (for tags
// written before the fields).
void write_fields(Writer& w, const Record& rec, const void* in);

template <class T>
requires HasRecord<T>
struct Codec<T> {
  static bool read(TextReader& r, T& out) { return read_record(r, json_record(Type<T>{}), &out); }
  static bool read(const Value& v, T& out, TreeReader& t) { return read_record(v, json_record(Type<T>{}), &out, t); }
  static void write(Writer& w, const T& in) { write_record(w, json_record(Type<T>{}), &in); }
  static void write_inline(Writer& w, const T& in) { write_fields(w, json_record(Type<T>{}), &in); }
};

namespace detail {
template <class M>
struct member_of;
template <class C, class V>
struct member_of<V C::*> {
  using record = C;
  using value = V;
};
template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;
template <class T>
inline constexpr bool is_optional<Boxed<T>> = true;

template <auto M>
bool field_read_text(TextReader& r, void* o) {
  using MT = member_of<decltype(M)>;
  return Codec<typename MT::value>::read(r, static_cast<typename MT::record*>(o)->*M);
}
template <auto M>
bool field_read_tree(const Value& v, void* o, TreeReader& t) {
  using MT = member_of<decltype(M)>;
  using V = typename MT::value;
  V& dest = static_cast<typename MT::record*>(o)->*M;
  // A text member takes the text of a value that is consumed, uncopied.
  if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::optional<std::string>>) {
    if (t.consuming() && v.is_string()) {
      dest = std::move(const_cast<Value&>(v).as_string());
      return true;
    }
  }
  return Codec<V>::read(v, dest, t);
}
template <auto M>
void field_write(Writer& w, const void* o) {
  using MT = member_of<decltype(M)>;
  Codec<typename MT::value>::write(w, static_cast<const typename MT::record*>(o)->*M);
}
template <auto M>
bool field_skipped(const void* o, WriteRule rule) {
  using MT = member_of<decltype(M)>;
  using V = typename MT::value;
  const V& v = static_cast<const typename MT::record*>(o)->*M;
  switch (rule) {
    case WriteRule::always:
      return false;
    case WriteRule::skip_if_none:
      if constexpr (is_optional<V>) return !v.has_value();
      return false;
    case WriteRule::skip_if_empty:
      if constexpr (requires { v.empty(); }) return v.empty();
      return false;
    case WriteRule::skip_if_false:
      if constexpr (std::is_same_v<V, bool>) return !v;
      return false;
    case WriteRule::skip_if_zero:
      if constexpr (std::is_arithmetic_v<V>) return v == V{};
      if constexpr (requires { v.empty(); }) return v.empty();
      return false;
  }
  return false;
}
template <auto M>
void field_write_inline(Writer& w, const void* o) {
  using MT = member_of<decltype(M)>;
  Codec<typename MT::value>::write_inline(w, static_cast<const typename MT::record*>(o)->*M);
}
}  // namespace detail

// One field bound to a member. A std::optional member is optional unless
// said otherwise; every other member is required.
template <auto M>
constexpr Field field(std::string_view key) {
  using V = typename detail::member_of<decltype(M)>::value;
  Field f;
  f.key = key;
  f.presence = detail::is_optional<V> ? Presence::optional : Presence::required;
  f.read_text = &detail::field_read_text<M>;
  f.read_tree = &detail::field_read_tree<M>;
  f.write = &detail::field_write<M>;
  f.skipped = &detail::field_skipped<M>;
  return f;
}

// The embedded part of a record (a record or a tagged enumeration whose keys
// stand beside the record's own ones).
template <auto M>
constexpr Field flatten() {
  Field f = field<M>({});
  f.presence = Presence::defaulted;
  f.flatten = true;
  f.write_inline = &detail::field_write_inline<M>;
  return f;
}

}  // namespace pelora::json
