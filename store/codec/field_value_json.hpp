#pragma once
// The one JSON form of a case field value ({"type":"text","value":"x"}), of
// the rows of list values, of calendar dates and date-times inside the
// store's JSON, and of a field input ({"kind":"value","value":{..}}).
//
// The writer's text is the only text under which a value is stored: the
// store finds cases by value by comparing it byte for byte, so one value has
// exactly one text (fixed key order, list cells by key, minimal escapes,
// canonical date-times). The readers take every form that the server may
// send: keys in any order, the content before the tag, the array forms.
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "domain/cases/field_value.hpp"
#include "domain/patch/field_input.hpp"
#include "store/codec/codec_field.hpp"
#include "support/json/json.hpp"
#include "support/time/date_time.hpp"

namespace pelora::store {

std::string write_field_value(const domain::FieldValue& v);
std::expected<domain::FieldValue, json::Error> read_field_value(std::string_view text);
// A JSON object of field key -> field value (documents' values); a repeated
// key keeps the later value.
std::expected<domain::FieldValues, json::Error> read_field_values(std::string_view text);
// The same, leaving out exactly the members whose values do not read as a
// field value (the values of message-sent case events).
std::expected<domain::FieldValues, json::Error> read_field_values_lenient(std::string_view text);
std::string write_field_values(const domain::FieldValues& values);

// Whether every date and date-time inside the value has a text form (years 0
// to 9999, whole-minute offsets below 24 hours). Values read from JSON have.
bool writable(const domain::FieldValue& v);

// The codecs of these forms, for the tables of records that hold them
// (see `codec_field`).
struct FieldValueCodec {
  static bool read(json::TextReader& r, domain::FieldValue& out);
  static bool read(const json::Value& v, domain::FieldValue& out, json::TreeReader& t);
  static void write(json::Writer& w, const domain::FieldValue& v);
};
struct FieldInputCodec {
  static bool read(json::TextReader& r, domain::FieldInput& out);
  static bool read(const json::Value& v, domain::FieldInput& out, json::TreeReader& t);
  static void write(json::Writer& w, const domain::FieldInput& v);
};

// An object with free keys (field keys) whose values have the codec C; a
// repeated key keeps the later value, the keys are written in byte order.
// With `Nullable` a member may be null (no value).
template <class C, bool Nullable = false>
struct KeyedCodec {
  template <class Map>
  static bool read(json::TextReader& r, Map& out) {
    if (r.peek() != '{') return r.invalid_type(json::expected_map);
    if (!r.enter()) return false;
    r.bump();
    out.clear();
    bool first = true;
    for (;;) {
      std::string_view key;
      const int k = r.next_key(first, key);
      if (k < 0) return false;
      if (k == 0) break;
      std::string name(key);
      if (!r.colon()) return false;
      typename Map::mapped_type value{};
      if constexpr (Nullable) {
        if (r.peek() == 'n') {
          r.bump();
          if (!r.literal("ull")) return false;
        } else if (!C::read(r, value.emplace())) {
          return false;
        }
      } else if (!C::read(r, value)) {
        return false;
      }
      out.insert_or_assign(std::move(name), std::move(value));
    }
    r.leave();
    return r.end_object();
  }
  template <class Map>
  static bool read(const json::Value& v, Map& out, json::TreeReader& t) {
    if (!v.is_object()) return t.invalid_type(v, json::expected_map);
    out.clear();
    for (const auto& [key, e] : v.as_object()) {
      typename Map::mapped_type value{};
      if constexpr (Nullable) {
        if (!e.is_null() && !C::read(e, value.emplace(), t)) return false;
      } else if (!C::read(e, value, t)) {
        return false;
      }
      out.insert_or_assign(key, std::move(value));
    }
    return true;
  }
  template <class Map>
  static void write(json::Writer& w, const Map& m) {
    w.begin_object();
    for (const auto& [key, e] : m) {
      w.key(key);
      if constexpr (Nullable) {
        if (e)
          C::write(w, *e);
        else
          w.null();
      } else {
        C::write(w, e);
      }
    }
    w.end_object();
  }
};

// Calendar dates: "YYYY-MM-DD", also read as [year, day of year].
struct DateCodec {
  static bool read(json::TextReader& r, time::Date& out);
  static bool read(const json::Value& v, time::Date& out, json::TreeReader& t);
  static void write(json::Writer& w, const time::Date& d);
};

// RFC 3339 date-times with the offset they were given in; written with "Z"
// for offset zero and the fraction only when there is one.
struct DateTimeCodec {
  static bool read(json::TextReader& r, time::OffsetDateTime& out);
  static bool read(const json::Value& v, time::OffsetDateTime& out, json::TreeReader& t);
  static void write(json::Writer& w, const time::OffsetDateTime& d);
};

}  // namespace pelora::store
