#pragma once

// Enumerations written as words. An enumeration whose values are 0..N-1 in
// declaration order is declared by an overload found by argument-dependent
// lookup:
//   const json::Words& json_words(json::Type<Spacing>);
// whose table pairs each value with its word:
//   static constexpr auto words = json::word_table<Spacing>({{Spacing::eng, "eng"}, {Spacing::luftig, "luftig"}});
//   static constexpr json::Words w{"Spacing", words};
// Read from a string ("luftig") or a one-key object whose value is null
// ({"luftig": null}); written as the string.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "support/json/codec.hpp"

namespace pelora::json {

struct Words {
  std::string_view name;
  std::span<const std::string_view> words;  // indexed by value
};

// One value of an enumeration and its word.
template <class E>
struct Word {
  E value;
  std::string_view word;
};

namespace detail {

// Whether V is one of the named values of its enumeration: the compiler
// spells a named value by its name and any other as a cast, "(E)3".
template <auto V>
consteval bool names_an_enumerator() {
  const std::string_view f = __PRETTY_FUNCTION__;
  const std::size_t at = f.rfind("V = ");
  return at != std::string_view::npos && at + 4 < f.size() && f[at + 4] != '(';
}

}  // namespace detail

// The words of an enumeration in value order, from pairs of value and word
// in any order. Does not compile unless every named value of the enumeration
// (0..N-1) has exactly one word and no two values share a word.
template <class E, std::size_t N>
requires std::is_enum_v<E>
consteval std::array<std::string_view, N> word_table(const Word<E> (&pairs)[N]) {
  static_assert(!detail::names_an_enumerator<static_cast<E>(N)>(), "a value of the enumeration has no word");
  std::array<std::string_view, N> out{};
  std::array<bool, N> seen{};
  for (const Word<E>& p : pairs) {
    const auto i = static_cast<std::size_t>(p.value);
    if (i >= N || seen[i]) throw "each value of the enumeration takes exactly one word";
    seen[i] = true;
    out[i] = p.word;
  }
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (out[i] == out[j]) throw "two values of the enumeration share a word";
  return out;
}

template <class E>
concept HasWords = std::is_enum_v<E> && requires {
  { json_words(Type<E>{}) } -> std::same_as<const Words&>;
};

// The position of a word among `w.words` (compared by length, then bytes), or
// the "unknown variant" error.
bool match_word(std::string_view word, const Words& w, std::size_t& index, std::string& error);
bool read_word(TextReader& r, const Words& w, std::size_t& index);
bool read_word(const Value& v, const Words& w, std::size_t& index, TreeReader& t);

template <class E>
requires HasWords<E>
struct Codec<E> {
  static bool read(TextReader& r, E& out) {
    std::size_t i;
    if (!read_word(r, json_words(Type<E>{}), i)) return false;
    out = static_cast<E>(i);
    return true;
  }
  static bool read(const Value& v, E& out, TreeReader& t) {
    std::size_t i;
    if (!read_word(v, json_words(Type<E>{}), i, t)) return false;
    out = static_cast<E>(i);
    return true;
  }
  static void write(Writer& w, E e) { w.string(json_words(Type<E>{}).words[static_cast<std::size_t>(e)]); }
};

// The word of an enumeration value.
template <class E>
requires HasWords<E> std::string_view word_of(E e) {
  return json_words(Type<E>{}).words[static_cast<std::size_t>(e)];
}

}  // namespace pelora::json
