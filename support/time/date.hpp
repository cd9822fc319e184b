#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pelora::time {

// Days of the week, Monday first: the index is also the position in the
// seven-entry weekday arrays (0 = Monday ... 6 = Sunday).
enum class Weekday : std::uint8_t { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

// ISO number of the weekday: Monday 1 ... Sunday 7.
constexpr int iso_number(Weekday w) {
  return static_cast<int>(w) + 1;
}

// The two-letter German abbreviation: "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So".
std::string_view german_abbreviation(Weekday w);

constexpr bool is_leap_year(std::int64_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}
constexpr int days_in_month(std::int64_t year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}
constexpr int days_in_year(std::int64_t year) {
  return is_leap_year(year) ? 366 : 365;
}

// A civil date of the proleptic Gregorian calendar, without time or zone.
//
// Dates lie in the years -9999 to 9999: Date::min() and Date::max() are the
// lowest and highest dates and stand for open ends of ranges, and day, month
// and year arithmetic saturates at them instead of failing. Only a civil
// time converted to another UTC offset at the very edge of the range can
// carry a year beyond it; the text writers refuse such values.
class Date {
 public:
  static constexpr std::int32_t kMinYear = -9999;
  static constexpr std::int32_t kMaxYear = 9999;

  // 1970-01-01.
  constexpr Date() = default;
  // The caller guarantees a valid date (a literal, or fields checked before);
  // use from_ymd for anything read from outside.
  constexpr Date(std::int32_t year, int month, int day)
      : year_(year), month_(static_cast<std::uint8_t>(month)), day_(static_cast<std::uint8_t>(day)) {}

  // A date from year, month and day, or nothing when the day does not exist
  // or the year lies outside -9999..9999.
  static std::optional<Date> from_ymd(std::int64_t year, std::int64_t month, std::int64_t day);
  // The date of a day of the year (1 = 1 January), or nothing when out of range.
  static std::optional<Date> from_ordinal(std::int64_t year, std::int64_t ordinal);
  // The date that lies `days` days after 1970-01-01 (negative: before it),
  // saturating at min() and max().
  static Date from_days(std::int64_t days);
  // -9999-01-01 and 9999-12-31.
  static constexpr Date min() { return {kMinYear, 1, 1}; }
  static constexpr Date max() { return {kMaxYear, 12, 31}; }

  constexpr std::int32_t year() const { return year_; }
  constexpr int month() const { return month_; }
  constexpr int day() const { return day_; }

  // Days since 1970-01-01 (negative before it).
  std::int64_t days() const;
  // Day of the year, 1 to 366.
  int ordinal() const;
  Weekday weekday() const;
  // Whether the year lies in -9999..9999, the range that texts can carry.
  constexpr bool in_text_range() const { return year_ >= kMinYear && year_ <= kMaxYear; }

  Date add_days(std::int64_t n) const { return from_days(days() + n); }
  Date next_day() const { return add_days(1); }
  Date previous_day() const { return add_days(-1); }
  // Same day n months later (earlier for negative n); a day that the target
  // month lacks becomes its last day (31 January + 1 month = 28/29 February).
  Date add_months(std::int64_t n) const;
  Date add_years(std::int64_t n) const { return add_months(n * 12); }
  // Days from this date to `later` (negative when `later` lies before).
  std::int64_t days_until(Date later) const { return later.days() - days(); }
  // The Monday on or before this date.
  Date monday_on_or_before() const;
  // The ISO 8601 week: weeks run Monday to Sunday, week 1 holds the year's
  // first Thursday, so the last days of December can belong to week 1 of the
  // next year and the first days of January to the last week of the previous.
  struct IsoWeek {
    std::int32_t year;
    int week;  // 1 to 53
    friend constexpr bool operator==(const IsoWeek&, const IsoWeek&) = default;
  };
  IsoWeek iso_week() const;

  std::chrono::sys_days to_sys_days() const;
  static Date from_sys_days(std::chrono::sys_days d) { return from_days(d.time_since_epoch().count()); }
  std::chrono::year_month_day to_chrono() const {
    return {std::chrono::year{year_}, std::chrono::month{month_}, std::chrono::day{day_}};
  }

  friend constexpr auto operator<=>(const Date&, const Date&) = default;

 private:
  friend struct DateTime;
  // Like from_days without the saturation at min() and max(), for civil
  // times shifted past the edge of the range (bounded at the year +-1000000).
  static Date from_days_unbounded(std::int64_t days);

  std::int32_t year_ = 1970;
  std::uint8_t month_ = 1;
  std::uint8_t day_ = 1;
};

// A calendar month of a year, as in the month texts "YYYY-MM".
class YearMonth {
 public:
  constexpr YearMonth() = default;
  constexpr YearMonth(std::int32_t year, int month) : year_(year), month_(static_cast<std::uint8_t>(month)) {}
  static std::optional<YearMonth> from_ym(std::int64_t year, std::int64_t month);
  static constexpr YearMonth of(Date d) { return {d.year(), d.month()}; }

  constexpr std::int32_t year() const { return year_; }
  constexpr int month() const { return month_; }
  constexpr Date first_day() const { return {year_, month_, 1}; }
  constexpr Date last_day() const { return {year_, month_, days_in_month(year_, month_)}; }
  constexpr bool contains(Date d) const { return d.year() == year_ && d.month() == month_; }
  YearMonth add_months(std::int64_t n) const;

  friend constexpr auto operator<=>(const YearMonth&, const YearMonth&) = default;

 private:
  std::int32_t year_ = 1970;
  std::uint8_t month_ = 1;
};

}  // namespace pelora::time
