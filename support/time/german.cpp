#include "support/time/german.hpp"

#include <fmt/core.h>

namespace pelora::time {

std::string german_date(Date d) {
  return fmt::format("{:02}.{:02}.{:04}", d.day(), d.month(), d.year());
}

std::string german_day_month(Date d) {
  return fmt::format("{:02}.{:02}.", d.day(), d.month());
}

std::string german_time(TimeOfDay t) {
  return fmt::format("{:02}:{:02}", t.hour(), t.minute());
}

std::string german_date_time(const DateTime& t) {
  return german_date(t.date) + ' ' + german_time(t.time);
}

std::string german_date_comma_time(const DateTime& t) {
  return german_date(t.date) + ", " + german_time(t.time);
}

std::string german_weekday_date_time(const DateTime& t) {
  const Date d = t.date;
  return fmt::format("{} {:02}.{:02}.{}, {:02}:{:02}", german_abbreviation(d.weekday()), d.day(), d.month(), d.year(),
                     t.time.hour(), t.time.minute());
}

std::string german_weekday_day_month_time(const DateTime& t) {
  return fmt::format("{} {}, {}", german_abbreviation(t.date.weekday()), german_day_month(t.date), german_time(t.time));
}

std::string german_date_range(Date from, Date to) {
  static constexpr std::string_view kDash = "\u2013";
  if (from == to) return german_day_month(from);
  if (from.year() != to.year()) return fmt::format("{}{}{}", german_date(from), kDash, german_date(to));
  if (from.month() == to.month()) return fmt::format("{:02}.{}{}", from.day(), kDash, german_day_month(to));
  return fmt::format("{}{}{}", german_day_month(from), kDash, german_day_month(to));
}

}  // namespace pelora::time
