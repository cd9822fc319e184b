#pragma once
// Enumerations without data that travel as field values of queued actions
// (a conflict's resolution, a deregistration's way, an answer's source): a
// word, or an object whose one key is the word and whose value is null, or,
// inside a buffered action, an empty object. A number is never a word here.
//   const json::Words& unit_words(json::Type<Resolution>);
#include "support/json/json.hpp"

namespace pelora::json {

template <class E>
concept HasUnitWords = std::is_enum_v<E> && requires {
  { unit_words(Type<E>{}) } -> std::same_as<const Words&>;
};

template <class E>
requires HasUnitWords<E>
struct Codec<E> {
  static const Words& words() { return unit_words(Type<E>{}); }
  static bool read(TextReader& r, E& out) {
    std::size_t i = 0;
    if (!read_word(r, words(), i)) return false;
    out = static_cast<E>(i);
    return true;
  }
  static bool read(const Value& v, E& out, TreeReader& t) {
    std::size_t i = 0;
    if (v.is_object() && v.as_object().size() == 1) {
      const Member& m = v.as_object().front();
      if (m.second.is_object() && m.second.as_object().empty()) {
        std::string error;
        if (!match_word(m.first, words(), i, error)) return t.fail(std::move(error));
        out = static_cast<E>(i);
        return true;
      }
    }
    if (!v.is_string() && !v.is_object()) return t.invalid_type(v, "string or map");
    if (!read_word(v, words(), i, t)) return false;
    out = static_cast<E>(i);
    return true;
  }
  static void write(Writer& w, E e) { w.string(words().words[static_cast<std::size_t>(e)]); }
};

}  // namespace pelora::json
