#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "support/time/date_time.hpp"
#include "support/time/error.hpp"

// The machine texts of dates and times: calendar dates "YYYY-MM-DD", month
// texts "YYYY-MM" and RFC 3339 date-times. Readers are strict and answer the
// fixed messages below; writers produce exactly one text per value.
namespace pelora::time {

// Reads "YYYY-MM-DD": an optional sign and exactly four year digits, a hyphen,
// two month digits (01-12), a hyphen, two day digits (01-31), nothing after,
// and the day must exist in that month. Refusals, first failing step wins:
//   "the 'year' component could not be parsed" (also 'month', 'day'),
//   "a character literal was not valid" (a missing or wrong hyphen),
//   "unexpected trailing characters; the end of input was expected",
//   "day was not in range" (such as 2023-02-29).
std::expected<Date, Error> parse_date(std::string_view text);

// Writes "YYYY-MM-DD", the year as four digits with leading zeros and a minus
// sign before years below 0. A year outside -9999..9999 (reachable only by
// shifting a civil time at the very edge of the range to another offset)
// fails with "failed formatting `Date`".
std::expected<std::string, Error> format_date(Date d);

// The same text for any date, for logs and keys: years beyond four digits are
// written in full with their sign. Equal to format_date within -9999..9999.
std::string to_string(Date d);

// A date from a year and a day of the year (the [year, day of year] form):
// the year must lie in -9999..9999, else "invalid year, expected an in-range
// value"; the day in 1..365 (366 in a leap year), else "invalid ordinal,
// expected an in-range value".
std::expected<Date, Error> date_from_ordinal(std::int64_t year, std::int64_t ordinal);

// Reads "YYYY-MM": exactly four year digits (no sign), a hyphen, two month
// digits 01-12, nothing after; refusals as for parse_date.
std::expected<YearMonth, Error> parse_year_month(std::string_view text);
// Writes "YYYY-MM"; a year outside 0..9999 fails with "failed formatting `YearMonth`".
std::expected<std::string, Error> format_year_month(YearMonth m);

// Reads an RFC 3339 date-time: "YYYY-MM-DD", the letter T, "hh:mm:ss", an
// optional fraction of a second (one or more digits; digits after the ninth
// are dropped), then Z or a sign and "hh:mm" (the letters T and Z in either
// case). The value keeps the offset it was written with. Refusals as for
// parse_date, with the components 'hour', 'minute', 'second', 'subsecond',
// 'offset hour' and 'offset minute'.
std::expected<OffsetDateTime, Error> parse_rfc3339(std::string_view text);

// Writes the value with its own offset: "YYYY-MM-DDThh:mm:ss", then only when
// the nanoseconds are not zero a point and the nanoseconds with trailing zeros
// removed, then "Z" for offset zero or the sign and "hh:mm". Fails when the
// year lies outside 0..9999, the offset's hours exceed 23 or it has a seconds
// part, naming the component: "The year component cannot be formatted into
// the requested format." (likewise offset_hour, offset_second). At most 35
// characters.
std::expected<std::string, Error> format_rfc3339(const OffsetDateTime& t);
// The same instant written at offset zero (ending in Z), the form in which
// times are compared and bound as text.
std::expected<std::string, Error> format_rfc3339_utc(const OffsetDateTime& t);
std::expected<std::string, Error> format_rfc3339(Instant t);

// Reads a clock time "HH:MM": exactly five characters, two digits, a colon,
// two digits, hour 00-23 and minute 00-59 (no seconds, no blanks, no "Uhr").
// Nothing when the text is not such a time. Written back with german_time.
std::optional<TimeOfDay> parse_clock_time(std::string_view text);

}  // namespace pelora::time
