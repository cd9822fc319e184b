#pragma once
// Civil dates and date-times as the calendar rules use them: the dates and
// wall-clock times of the support time layer, with a few short helpers.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/time/date.hpp"
#include "support/time/date_time.hpp"

namespace pelora::domain {

using Date = time::Date;
// A civil date and time of day in no particular zone.
using LocalTime = time::DateTime;

inline constexpr Date make_date(int y, int m, int d) { return Date(y, m, d); }
inline Date add_days(Date d, std::int64_t n) { return d.add_days(n); }
inline std::int64_t days_between(Date from, Date to) { return from.days_until(to); }

// 0 = Monday … 6 = Sunday.
inline unsigned weekday_index(Date d) { return static_cast<unsigned>(d.weekday()); }

inline LocalTime at(Date d, int hour, int minute, int second = 0) {
  return LocalTime{d, time::TimeOfDay(hour, minute, second)};
}
inline Date date_of(const LocalTime& t) { return t.date; }
// Minutes since midnight (seconds dropped).
inline std::uint32_t minute_of_day(const LocalTime& t) { return static_cast<std::uint32_t>(t.time.minutes_of_day()); }
inline LocalTime add_minutes(const LocalTime& t, std::int64_t minutes) { return t.add(std::chrono::minutes{minutes}); }

// The years the time library supports.
inline bool in_civil_range(Date d) { return d.in_text_range(); }

// "YYYY-MM-DD" with a four-digit year; none for anything else or an invalid date.
std::optional<Date> parse_iso_date(std::string_view text);
std::string iso_date_text(Date d);

}  // namespace pelora::domain
