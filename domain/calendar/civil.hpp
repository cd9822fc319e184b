#pragma once
// Civil dates and date-times as the calendar rules use them: a date is a
// proleptic Gregorian year-month-day, a date-time a local (zone-less) time.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelora::domain {

using Date = std::chrono::year_month_day;
using LocalTime = std::chrono::local_seconds;

inline constexpr Date make_date(int y, unsigned m, unsigned d) {
  return Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}
inline std::chrono::sys_days to_days(Date d) { return std::chrono::sys_days(d); }
inline Date add_days(Date d, std::int64_t n) { return Date{to_days(d) + std::chrono::days{n}}; }
inline std::int64_t days_between(Date from, Date to) { return (to_days(to) - to_days(from)).count(); }

// 0 = Monday … 6 = Sunday.
inline unsigned weekday_index(Date d) { return std::chrono::weekday(to_days(d)).iso_encoding() - 1; }

inline LocalTime at(Date d, int hour, int minute, int second = 0) {
  return LocalTime{std::chrono::local_days(d).time_since_epoch()} + std::chrono::hours{hour} +
         std::chrono::minutes{minute} + std::chrono::seconds{second};
}
inline Date date_of(LocalTime t) { return Date{std::chrono::floor<std::chrono::days>(t)}; }
// Minutes since midnight (seconds dropped).
inline std::uint32_t minute_of_day(LocalTime t) {
  auto since = t - std::chrono::floor<std::chrono::days>(t);
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::minutes>(since).count());
}

// The years the time library supports.
inline constexpr int kMinCivilYear = -9999;
inline constexpr int kMaxCivilYear = 9999;
inline bool in_civil_range(Date d) {
  int y = static_cast<int>(d.year());
  return d.ok() && y >= kMinCivilYear && y <= kMaxCivilYear;
}

// "YYYY-MM-DD" with a four-digit year; none for anything else or an invalid date.
std::optional<Date> parse_iso_date(std::string_view text);
std::string iso_date_text(Date d);

}  // namespace pelora::domain
