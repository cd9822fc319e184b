#pragma once

// Enumerations whose variants carry data: a type derived from (or equal to)
// std::variant<Alternatives...>, declared by one table of words in the order
// of the alternatives, found by argument-dependent lookup:
//
//   struct StartTask { std::string case_id, step; };   // a record with variant = true
//   struct Deleted {};                                 // an empty struct: a unit variant
//   struct Action : std::variant<StartTask, Deleted> { using variant::variant; };
//   const json::Tagged& json_tagged(json::Type<Action>) {
//     static constexpr std::string_view words[] = {"start_task", "deleted"};
//     static constexpr auto variants = json::variants<Action>(words);
//     static constexpr json::Tagged t{"Action", json::Tagging::internal, "type", {}, words, variants};
//     return t;
//   }
//
// Alternatives: an empty type without a record is a unit variant; a record
// declared with `variant = true` (name "Action::StartTask") is a struct
// variant; anything else is a newtype variant holding that value.
//
// Forms: external {"word": content} or "word" for a unit; internal: the tag
// key inside the object ({"type": "start_task", ...fields}) or the tag first
// in an array; adjacent {"kind": "word", "text": content}; untagged: the
// first variant whose reader accepts the value.

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "support/json/record.hpp"

namespace pelora::json {

enum class Tagging : std::uint8_t { external, internal, adjacent, untagged };

struct Variant {
  std::string_view word;
  bool unit = false;
  const Record* (*record)() = nullptr;
  bool (*read_text)(TextReader&, void* u) = nullptr;  // emplaces the alternative and reads its content
  bool (*read_tree)(const Value&, void* u, TreeReader&) = nullptr;
  void (*write)(Writer&, const void* u) = nullptr;
  // The record's fields into an object that holds the tag already.
  void (*write_fields)(Writer&, const void* u) = nullptr;
};

struct Tagged {
  std::string_view name;
  Tagging tagging;
  std::string_view tag;      // internal and adjacent
  std::string_view content;  // adjacent
  std::span<const std::string_view> words;
  std::span<const Variant> variants;
  std::size_t (*index)(const void* u) = nullptr;
  // The variants' names in messages ("unit variant InputValue::Empty"); the
  // words serve when empty.
  std::span<const std::string_view> names = {};
};

template <class U>
concept HasTagged = requires {
  { json_tagged(Type<U>{}) } -> std::same_as<const Tagged&>;
};

bool read_tagged(TextReader& r, const Tagged& tg, void* u);
bool read_tagged(const Value& v, const Tagged& tg, void* u, TreeReader& t);
void write_tagged(Writer& w, const Tagged& tg, const void* u);
// The keys of a tagged value into an object opened by the caller (for an
// enumeration embedded in a record).
void write_tagged_inline(Writer& w, const Tagged& tg, const void* u);

namespace detail {
template <class... Ts>
std::variant<Ts...>& as_variant(std::variant<Ts...>& v) {
  return v;
}
template <class... Ts>
const std::variant<Ts...>& as_variant(const std::variant<Ts...>& v) {
  return v;
}
template <class U>
using variant_base = std::remove_cvref_t<decltype(as_variant(std::declval<U&>()))>;

template <class U, std::size_t I>
using alternative = std::variant_alternative_t<I, variant_base<U>>;

template <class A>
inline constexpr bool is_unit = std::is_empty_v<A> && !HasRecord<A>;

template <class U, std::size_t I>
bool variant_read_text(TextReader& r, void* u) {
  auto& alt = as_variant(*static_cast<U*>(u)).template emplace<I>();
  if constexpr (is_unit<alternative<U, I>>) {
    (void)r;
    (void)alt;
    return true;
  } else {
    return Codec<alternative<U, I>>::read(r, alt);
  }
}
template <class U, std::size_t I>
bool variant_read_tree(const Value& v, void* u, TreeReader& t) {
  auto& alt = as_variant(*static_cast<U*>(u)).template emplace<I>();
  if constexpr (is_unit<alternative<U, I>>) {
    (void)v;
    (void)t;
    (void)alt;
    return true;
  } else {
    return Codec<alternative<U, I>>::read(v, alt, t);
  }
}
template <class U, std::size_t I>
void variant_write(Writer& w, const void* u) {
  if constexpr (!is_unit<alternative<U, I>>)
    Codec<alternative<U, I>>::write(w, std::get<I>(as_variant(*static_cast<const U*>(u))));
}
template <class U, std::size_t I>
void variant_write_fields(Writer& w, const void* u) {
  if constexpr (HasRecord<alternative<U, I>>)
    json::write_fields(w, json_record(Type<alternative<U, I>>{}), &std::get<I>(as_variant(*static_cast<const U*>(u))));
}
template <class U, std::size_t I>
const Record* variant_record() {
  if constexpr (HasRecord<alternative<U, I>>)
    return &json_record(Type<alternative<U, I>>{});
  else
    return nullptr;
}
template <class U>
std::size_t variant_index(const void* u) {
  return as_variant(*static_cast<const U*>(u)).index();
}
}  // namespace detail

// The variants of U, one per alternative, with the given words in order.
// Where U names its alternatives by an enumeration, the words come from that
// enumeration's word_table, which checks that each kind has exactly one.
template <class U, std::size_t N>
constexpr std::array<Variant, N> variants(std::span<const std::string_view, N> words) {
  static_assert(std::variant_size_v<detail::variant_base<U>> == N, "one word per alternative");
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Variant, N>{Variant{words[I], detail::is_unit<detail::alternative<U, I>>,
                                          &detail::variant_record<U, I>, &detail::variant_read_text<U, I>,
                                          &detail::variant_read_tree<U, I>, &detail::variant_write<U, I>,
                                          &detail::variant_write_fields<U, I>}...};
  }
  (std::make_index_sequence<N>{});
}
template <class U, std::size_t N>
constexpr std::array<Variant, N> variants(const std::string_view (&words)[N]) {
  return variants<U, N>(std::span<const std::string_view, N>(words));
}
template <class U, std::size_t N>
constexpr std::array<Variant, N> variants(const std::array<std::string_view, N>& words) {
  return variants<U, N>(std::span<const std::string_view, N>(words));
}

// The index function of a Tagged table for U.
template <class U>
constexpr auto index_of = &detail::variant_index<U>;

template <class U>
requires HasTagged<U>
struct Codec<U> {
  static const Tagged& table() {
    static const Tagged t = [] {
      Tagged copy = json_tagged(Type<U>{});
      copy.index = index_of<U>;
      return copy;
    }();
    return t;
  }
  static bool read(TextReader& r, U& out) { return read_tagged(r, table(), &out); }
  static bool read(const Value& v, U& out, TreeReader& t) { return read_tagged(v, table(), &out, t); }
  static void write(Writer& w, const U& in) { write_tagged(w, table(), &in); }
  static void write_inline(Writer& w, const U& in) { write_tagged_inline(w, table(), &in); }
};

}  // namespace pelora::json
