#pragma once

// Enumerations written as words. An enumeration whose values are 0..N-1 in
// declaration order is declared by an overload found by argument-dependent
// lookup:
//   const json::Words& json_words(json::Type<Spacing>);
// Read from a string ("luftig") or a one-key object whose value is null
// ({"luftig": null}); written as the string.

#include <span>
#include <string_view>

#include "support/json/codec.hpp"

namespace pelora::json {

struct Words {
  std::string_view name;
  std::span<const std::string_view> words;
};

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
