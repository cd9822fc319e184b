#include "support/time/date.hpp"

#include <algorithm>
#include <array>

namespace pelora::time {
namespace {

// Days of the years -1000000..1000000 relative to 1970-01-01, the bounds of
// unbounded conversions, so that no computation can overflow.
constexpr std::int64_t kMinDays = -365'962'028;  // -1000000-01-01
constexpr std::int64_t kMaxDays = 364'523'337;   // 1000000-12-31

constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Civil date to days since 1970-01-01 in the proleptic Gregorian calendar,
// counting in 400-year eras that begin on 1 March.
constexpr std::int64_t days_from_civil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = floor_div(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  std::int64_t year;
  int month;
  int day;
};

constexpr Civil civil_from_days(std::int64_t z) {
  z += 719468;
  const std::int64_t era = floor_div(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

static_assert(days_from_civil(1970, 1, 1) == 0);
static_assert(days_from_civil(-1000000, 1, 1) == kMinDays);
static_assert(days_from_civil(1000000, 12, 31) == kMaxDays);
static_assert(civil_from_days(-1).year == 1969 && civil_from_days(-1).day == 31);

}  // namespace

std::string_view german_abbreviation(Weekday w) {
  static constexpr std::array<std::string_view, 7> kNames = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
  return kNames[static_cast<std::size_t>(w) % 7];
}

std::optional<Date> Date::from_ymd(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (year < kMinYear || year > kMaxYear || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > days_in_month(year, static_cast<int>(month))) return std::nullopt;
  return Date(static_cast<std::int32_t>(year), static_cast<int>(month), static_cast<int>(day));
}

std::optional<Date> Date::from_ordinal(std::int64_t year, std::int64_t ordinal) {
  if (year < kMinYear || year > kMaxYear || ordinal < 1 || ordinal > days_in_year(year)) return std::nullopt;
  return from_days(days_from_civil(year, 1, 1) + ordinal - 1);
}

Date Date::from_days(std::int64_t days) {
  static constexpr std::int64_t kFirst = days_from_civil(kMinYear, 1, 1);
  static constexpr std::int64_t kLast = days_from_civil(kMaxYear, 12, 31);
  return from_days_unbounded(std::clamp(days, kFirst, kLast));
}

Date Date::from_days_unbounded(std::int64_t days) {
  const Civil c = civil_from_days(std::clamp(days, kMinDays, kMaxDays));
  return Date(static_cast<std::int32_t>(c.year), c.month, c.day);
}

std::int64_t Date::days() const {
  return days_from_civil(year_, month_, day_);
}

int Date::ordinal() const {
  return static_cast<int>(days() - days_from_civil(year_, 1, 1) + 1);
}

Weekday Date::weekday() const {
  // 1970-01-01 was a Thursday (index 3 counted from Monday).
  const std::int64_t w = (days() + 3) % 7;
  return static_cast<Weekday>(w < 0 ? w + 7 : w);
}

Date Date::add_months(std::int64_t n) const {
  n = std::clamp<std::int64_t>(n, -24'000'000, 24'000'000);
  const std::int64_t index = std::int64_t{year_} * 12 + (month_ - 1) + n;
  const std::int64_t y = floor_div(index, 12);
  const int m = static_cast<int>(index - y * 12) + 1;
  if (y < kMinYear) return min();
  if (y > kMaxYear) return max();
  const int d = std::min<int>(day_, days_in_month(y, m));
  return Date(static_cast<std::int32_t>(y), m, d);
}

Date Date::monday_on_or_before() const {
  return add_days(-static_cast<std::int64_t>(weekday()));
}

Date::IsoWeek Date::iso_week() const {
  // The week belongs to the year of its Thursday.
  const Date thursday = monday_on_or_before().add_days(3);
  return {thursday.year(), (thursday.ordinal() - 1) / 7 + 1};
}

std::chrono::sys_days Date::to_sys_days() const {
  return std::chrono::sys_days{std::chrono::days{static_cast<std::chrono::days::rep>(days())}};
}

std::optional<YearMonth> YearMonth::from_ym(std::int64_t year, std::int64_t month) {
  if (year < Date::kMinYear || year > Date::kMaxYear || month < 1 || month > 12) return std::nullopt;
  return YearMonth(static_cast<std::int32_t>(year), static_cast<int>(month));
}

YearMonth YearMonth::add_months(std::int64_t n) const {
  const Date d = first_day().add_months(n);
  return {d.year(), d.month()};
}

}  // namespace pelora::time
