#pragma once

// JSON codecs of dates and date-times, so that records holding them can be
// declared as field tables: a date is the text "YYYY-MM-DD", a date-time an
// RFC 3339 text that keeps its offset. Texts that do not read fail with the
// time layer's message.

#include "support/json/codec.hpp"
#include "support/time/date_time.hpp"

namespace pelora::json {

template <>
struct Codec<time::Date> {
  static bool read(TextReader& r, time::Date& out);
  static bool read(const Value& v, time::Date& out, TreeReader& t);
  static void write(Writer& w, const time::Date& d);
};

template <>
struct Codec<time::OffsetDateTime> {
  static bool read(TextReader& r, time::OffsetDateTime& out);
  static bool read(const Value& v, time::OffsetDateTime& out, TreeReader& t);
  // Written with its own offset; a value RFC 3339 cannot carry (a year past
  // 9999, an offset with seconds) is written at offset zero, or as null when
  // even that is impossible.
  static void write(Writer& w, const time::OffsetDateTime& d);
};

}  // namespace pelora::json
