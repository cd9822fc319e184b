#pragma once

#include <string>

#include "support/time/date_time.hpp"

// The German display forms of dates and times. They write civil values as
// given: convert an instant to Berlin first (to_berlin(t).local).
namespace pelora::time {

// "05.03.2025": two-digit day and month, four-digit year.
std::string german_date(Date d);
// "05.03.": day and month only.
std::string german_day_month(Date d);
// "14:05": two-digit hour (0-23) and minute; seconds are dropped.
std::string german_time(TimeOfDay t);
// "05.03.2025 14:05".
std::string german_date_time(const DateTime& t);
// "05.03.2025, 14:05".
std::string german_date_comma_time(const DateTime& t);
// "Do 05.03.2026, 14:30": weekday, date with the year in full (no leading
// zeros), comma, time.
std::string german_weekday_date_time(const DateTime& t);
// "Mi 05.03., 14:05": weekday, day and month, comma, time.
std::string german_weekday_day_month_time(const DateTime& t);

// A span of days with an en dash (U+2013), as short as the two ends allow:
//   same day             "05.03."
//   same month           "05.–07.03."
//   same year            "28.02.–03.03."
//   different years      "30.12.2024–02.01.2025"
std::string german_date_range(Date from, Date to);

}  // namespace pelora::time
