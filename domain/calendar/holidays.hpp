#pragma once
// German public holidays per federal state (years 2000 to 2200) and stepping
// a date by working days that skip weekends and those holidays.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "domain/calendar/civil.hpp"

namespace pelora::domain {


// The federal state whose holidays apply: 0 none, 1 BW … 16 TH.
struct HolidayRegion {
  std::uint8_t value = 0;

  // "" gives 0; the sixteen upper-case codes give 1 to 16; anything else none.
  static std::optional<HolidayRegion> parse(std::string_view code);
  // The two-letter code, empty for 0.
  std::string_view code() const;
  bool operator==(const HolidayRegion&) const = default;
};

struct Holiday {
  Date date;
  std::string_view name;
  bool operator==(const Holiday&) const = default;
};

inline constexpr int kFirstHolidayYear = 2000;
inline constexpr int kLastHolidayYear = 2200;

Date easter_sunday(int year);

// The holidays of the year in the region, ordered by date (ties keep the
// order of the rule table); empty outside 2000 to 2200.
std::vector<Holiday> holidays_of_year(int year, HolidayRegion region);

// The name of the holiday on the date, if any.
std::optional<std::string_view> holiday_on(Date date, HolidayRegion region);

// n working days (Monday to Friday, not a holiday) after / before the date;
// none when a step leaves the supported date range.
std::optional<Date> add_workdays(Date date, std::uint32_t n, HolidayRegion region);
std::optional<Date> sub_workdays(Date date, std::uint32_t n, HolidayRegion region);

}  // namespace pelora::domain
