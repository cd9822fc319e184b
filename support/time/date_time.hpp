#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

#include "support/time/date.hpp"

namespace pelora::time {

// A time of day to the nanosecond, without date or zone: hour 0-23,
// minute 0-59, second 0-59, nanosecond 0-999999999.
class TimeOfDay {
 public:
  constexpr TimeOfDay() = default;
  // The caller guarantees valid fields; use from_hms for outside input.
  constexpr TimeOfDay(int hour, int minute, int second = 0, std::uint32_t nanosecond = 0)
      : hour_(static_cast<std::uint8_t>(hour)),
        minute_(static_cast<std::uint8_t>(minute)),
        second_(static_cast<std::uint8_t>(second)),
        nanosecond_(nanosecond) {}
  static std::optional<TimeOfDay> from_hms(std::int64_t hour, std::int64_t minute, std::int64_t second = 0,
                                           std::int64_t nanosecond = 0);
  static constexpr TimeOfDay midnight() { return {}; }

  constexpr int hour() const { return hour_; }
  constexpr int minute() const { return minute_; }
  constexpr int second() const { return second_; }
  constexpr std::uint32_t nanosecond() const { return nanosecond_; }
  // Whole seconds since midnight.
  constexpr std::int32_t seconds_of_day() const { return hour_ * 3600 + minute_ * 60 + second_; }
  // Minutes since midnight (seconds dropped).
  constexpr std::int32_t minutes_of_day() const { return hour_ * 60 + minute_; }

  friend constexpr auto operator<=>(const TimeOfDay&, const TimeOfDay&) = default;

 private:
  std::uint8_t hour_ = 0;
  std::uint8_t minute_ = 0;
  std::uint8_t second_ = 0;
  std::uint32_t nanosecond_ = 0;
};

// A civil date and time of day, in no particular zone ("wall-clock time").
struct DateTime {
  Date date;
  TimeOfDay time;

  // Seconds since 1970-01-01T00:00:00 of the same calendar (nanoseconds dropped).
  std::int64_t local_seconds() const { return date.days() * 86400 + time.seconds_of_day(); }
  static DateTime from_local_seconds(std::int64_t seconds, std::uint32_t nanosecond = 0);
  // Civil arithmetic: the wall-clock time `d` later, ignoring any zone.
  DateTime add(std::chrono::nanoseconds d) const;

  friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

// A fixed offset from UTC in seconds, east positive, at most +-25:59:59.
class UtcOffset {
 public:
  static constexpr std::int32_t kMaxSeconds = 25 * 3600 + 59 * 60 + 59;

  constexpr UtcOffset() = default;
  static std::optional<UtcOffset> from_seconds(std::int64_t seconds);
  // Hours and minutes sharing one sign: hm(2) is +02:00, hm(-3, 30) is
  // -03:30 (the sign is that of the hours, or of the minutes when the hours
  // are 0). The caller guarantees |hours| <= 25 and |minutes| <= 59.
  static constexpr UtcOffset hm(int hours, int minutes = 0) {
    const int sign = hours < 0 || (hours == 0 && minutes < 0) ? -1 : 1;
    const int h = hours < 0 ? -hours : hours;
    const int m = minutes < 0 ? -minutes : minutes;
    return UtcOffset(sign * (h * 3600 + m * 60));
  }
  static constexpr UtcOffset utc() { return {}; }

  constexpr std::int32_t seconds() const { return seconds_; }
  constexpr bool is_utc() const { return seconds_ == 0; }
  constexpr bool is_negative() const { return seconds_ < 0; }
  // Parts of the absolute value: |offset| = hours:minutes:seconds.
  constexpr int abs_hours() const { return abs() / 3600; }
  constexpr int abs_minutes() const { return abs() / 60 % 60; }
  constexpr int abs_seconds() const { return abs() % 60; }

  friend constexpr auto operator<=>(const UtcOffset&, const UtcOffset&) = default;

 private:
  constexpr explicit UtcOffset(std::int32_t s) : seconds_(s) {}
  constexpr int abs() const { return seconds_ < 0 ? -seconds_ : seconds_; }
  std::int32_t seconds_ = 0;
};

// A point on the time line: seconds since 1970-01-01T00:00:00Z and the
// nanoseconds within that second.
class Instant {
 public:
  constexpr Instant() = default;
  // The caller guarantees nanos < 1000000000.
  static constexpr Instant from_unix(std::int64_t seconds, std::uint32_t nanos = 0) { return Instant(seconds, nanos); }
  static Instant from_sys(std::chrono::system_clock::time_point t);
  // The system clock's time point; instants beyond its range (about the
  // years 1678 to 2262 with nanosecond ticks) saturate at its limits.
  std::chrono::system_clock::time_point to_sys() const;
  static constexpr Instant epoch() { return {}; }

  constexpr std::int64_t unix_seconds() const { return seconds_; }
  constexpr std::uint32_t nanos() const { return nanos_; }

  Instant operator+(std::chrono::nanoseconds d) const;
  Instant operator-(std::chrono::nanoseconds d) const { return *this + (-d); }
  // The time from b to a, saturating at the limits of std::chrono::nanoseconds
  // (about 292 years).
  friend std::chrono::nanoseconds operator-(Instant a, Instant b);
  // Whole seconds from `earlier` to this instant, the fraction dropped
  // (truncated toward zero, negative when `earlier` lies after).
  std::int64_t whole_seconds_since(Instant earlier) const;

  friend constexpr auto operator<=>(const Instant&, const Instant&) = default;

 private:
  constexpr Instant(std::int64_t s, std::uint32_t n) : seconds_(s), nanos_(n) {}
  std::int64_t seconds_ = 0;
  std::uint32_t nanos_ = 0;
};

// A civil date and time together with the UTC offset it was given in
// (a moment as entered). Two values are equal, and order, as the instants
// they denote, whatever their offsets; `identical` compares all fields.
struct OffsetDateTime {
  DateTime local;
  UtcOffset offset;

  static OffsetDateTime from_instant(Instant t, UtcOffset offset = UtcOffset::utc());

  Instant instant() const;
  Date date() const { return local.date; }
  TimeOfDay time() const { return local.time; }
  // The same instant expressed with another offset (only the civil fields change).
  OffsetDateTime to_offset(UtcOffset o) const;
  OffsetDateTime to_utc() const { return to_offset(UtcOffset::utc()); }

  friend bool operator==(const OffsetDateTime& a, const OffsetDateTime& b) { return a.instant() == b.instant(); }
  friend std::strong_ordering operator<=>(const OffsetDateTime& a, const OffsetDateTime& b) {
    return a.instant() <=> b.instant();
  }
};

// Whether a and b carry the same civil fields and the same offset.
inline bool identical(const OffsetDateTime& a, const OffsetDateTime& b) {
  return a.local == b.local && a.offset == b.offset;
}

}  // namespace pelora::time
