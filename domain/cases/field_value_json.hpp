#pragma once
// The one JSON form of a case field value ({"type":"text","value":"x"}), of
// the rows of list values, and of calendar dates and date-times inside the
// store's JSON.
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
#include "support/json/codec_field.hpp"
#include "support/json/json.hpp"
#include "support/time/date_time.hpp"

namespace pelora::domain {

std::string write_field_value(const FieldValue& v);
std::expected<FieldValue, json::Error> read_field_value(std::string_view text);
// A JSON object of field key -> field value (documents' values); a repeated
// key keeps the later value.
std::expected<FieldValues, json::Error> read_field_values(std::string_view text);
// The same, leaving out exactly the members whose values do not read as a
// field value (the values of message-sent case events).
std::expected<FieldValues, json::Error> read_field_values_lenient(std::string_view text);
std::string write_field_values(const FieldValues& values);

// Whether every date and date-time inside the value has a text form (years 0
// to 9999, whole-minute offsets below 24 hours). Values read from JSON have.
bool writable(const FieldValue& v);

// The codecs of these forms, for the tables of records that hold them
// (see `json::codec_field`).
struct FieldValueCodec {
  static bool read(json::TextReader& r, FieldValue& out);
  static bool read(const json::Value& v, FieldValue& out, json::TreeReader& t);
  static void write(json::Writer& w, const FieldValue& v);
};
// The looser reading the domain's own record tables use: only the object
// form, a repeated key keeps the later value, a variant without content
// ignores any content, dates and date-times are texts only and list rows may
// leave out their values. Written as FieldValueCodec writes.
struct LooseFieldValueCodec {
  static bool read(json::TextReader& r, FieldValue& out);
  static bool read(const json::Value& v, FieldValue& out, json::TreeReader& t);
  static void write(json::Writer& w, const FieldValue& v) { FieldValueCodec::write(w, v); }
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

}  // namespace pelora::domain
