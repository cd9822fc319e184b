#pragma once
// The Berlin civil time of the rules: the instant a Berlin wall-clock time
// stands for, the instant of a date or date-time field value, and the text
// in which computed times are written. `time::to_berlin` expresses an
// instant with Berlin's offset.
#include <optional>
#include <span>
#include <string>

#include "domain/cases/field_value.hpp"
#include "support/time/date_time.hpp"

namespace pelora::workflow::rules {

// The instant at which Berlin clocks show the date at hour:minute:00, at
// offset zero. A time in the spring gap or the autumn fold is read with the
// offset in force before the change (02:30 in the gap is 01:30Z, the
// instant shown as 03:30; 02:30 in the fold is its first instant). None for
// an hour above 23, a minute above 59 or an instant outside the years
// -9999 to 9999.
std::optional<time::OffsetDateTime> berlin_datetime(time::Date date, int hour, int minute);

// A date value stands for 00:00 of its day in Berlin, with Berlin's offset;
// a date-time value for itself, as stored; anything else for nothing.
std::optional<time::OffsetDateTime> value_instant(const std::optional<domain::FieldValue>& value);

// Whether some element of the list denotes the same instant, nanoseconds
// included, whatever its offset.
bool instant_in(const time::OffsetDateTime& value, std::span<const time::OffsetDateTime> list);

// The RFC 3339 text of a value with its own offset (2024-05-17T18:00:00+02:00);
// none for a value that has no such text (a year outside 0 to 9999).
std::optional<std::string> rfc3339(const time::OffsetDateTime& value);

}  // namespace pelora::workflow::rules
