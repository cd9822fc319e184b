#pragma once

// The JSON layer: one reader and one writer for every JSON text of the system.
//
// A record is declared once, as a table of fields bound to its members; its
// readers (object form and array form; from JSON text, from a parsed `Value`,
// from a buffered value) and writers (compact and pretty) all come from it.
//
//   // party.hpp
//   #include "support/json/fwd.hpp"
//   enum class Role { buyer, heir };
//   struct Party {
//     std::string id;                      // required
//     std::optional<std::string> name;     // optional: absent or null is none
//     std::vector<std::string> tags;       // defaulted below: absent keeps {}
//     std::string kind = "sterbefall";     // defaulted to a literal
//     Role role = Role::buyer;
//   };
//   const json::Record& json_record(json::Type<Party>);
//   const json::Words& json_words(json::Type<Role>);
//
//   // party.cpp
//   #include "support/json/json.hpp"
//   const json::Record& json_record(json::Type<Party>) {
//     static constexpr json::Field fields[] = {
//         json::field<&Party::id>("id"),
//         json::field<&Party::name>("name").skip_if_none(),
//         json::field<&Party::tags>("tags").defaulted().skip_if_empty(),
//         json::field<&Party::kind>("kind").defaulted().alias("art"),
//         json::field<&Party::role>("role").defaulted(),
//     };
//     static constexpr json::Record record{"Party", fields};
//     return record;
//   }
//   const json::Words& json_words(json::Type<Role>) {
//     static constexpr auto words = json::word_table<Role>({{Role::buyer, "buyer"}, {Role::heir, "heir"}});
//     static constexpr json::Words w{"Role", words};
//     return w;
//   }
//
//   // anywhere
//   std::expected<Party, json::Error> p = json::from_text<Party>(R"({"id":"p-1"})");
//   std::string text = json::to_text(*p);          // {"id":"p-1","kind":"sterbefall","role":"buyer"}
//   std::string body = json::to_pretty_text(*p);
//
// Errors are values; `Error::to_string()` gives "<message> at line L column C"
// for JSON text and the message alone for parsed and buffered values. Types
// of other layers plug in by specialising `json::Codec` (codec.hpp).

#include <expected>
#include <string>
#include <string_view>

#include "support/json/codec.hpp"
#include "support/json/error.hpp"
#include "support/json/reader.hpp"
#include "support/json/record.hpp"
#include "support/json/strict.hpp"
#include "support/json/tagged.hpp"
#include "support/json/value.hpp"
#include "support/json/words.hpp"
#include "support/json/writer.hpp"

namespace pelora::json {

// Reads one whole JSON text as a T; after it only whitespace may follow.
template <class T>
std::expected<T, Error> from_text(std::string_view text) {
  TextReader r(text);
  T out{};
  if (!Codec<T>::read(r, out) || !r.finish()) return std::unexpected(r.take_error());
  return out;
}

// Reads a T from a parsed value (objects in key order, one member per key).
template <class T>
std::expected<T, Error> from_value(const Value& v) {
  TreeReader t(TreeReader::Source::parsed);
  T out{};
  if (!Codec<T>::read(v, out, t)) return std::unexpected(t.take_error());
  return out;
}

// Reads a T from a buffered value (objects in input order, duplicates kept).
template <class T>
std::expected<T, Error> from_buffered(const Value& v) {
  TreeReader t(TreeReader::Source::buffered);
  T out{};
  if (!Codec<T>::read(v, out, t)) return std::unexpected(t.take_error());
  return out;
}

template <class T>
std::string to_text(const T& v) {
  Writer w;
  Codec<T>::write(w, v);
  return w.take();
}

template <class T>
std::string to_pretty_text(const T& v) {
  Writer w(Writer::Style::pretty);
  Codec<T>::write(w, v);
  return w.take();
}

// The value a record or any other T writes, as a parsed value (its objects'
// keys then in byte order, not declaration order).
template <class T>
Value to_value(const T& v) {
  return *parse(to_text(v));
}

}  // namespace pelora::json
