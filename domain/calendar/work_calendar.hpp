#pragma once
// Working days of a funeral home: the public holidays of its state, the
// tenant's own free days (whole or half) and a weekly pattern of working
// weekdays; deadlines a number of working days before a date, the latest start
// within work hours, and gaps between intervals.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "domain/calendar/civil.hpp"
#include "domain/calendar/holidays.hpp"
#include "support/json/fwd.hpp"

namespace pelora::domain {

// The day text of a free day: MM-DD every year, or YYYY-MM-DD once.
struct DaySpec {
  struct Yearly {
    int month;
    int day;
    bool operator==(const Yearly&) const = default;
  };
  std::variant<Yearly, Date> value;

  static std::optional<DaySpec> parse(std::string_view text);
  std::string to_text() const;
  std::optional<Date> in_year(int year) const;
  bool operator==(const DaySpec&) const = default;
};

// The message with which a reader refuses a day text.
std::string invalid_day_message(std::string_view text);

struct FreeDay {
  DaySpec date;
  std::string name;
  bool half = false;
  bool operator==(const FreeDay&) const = default;
};

struct DayOff {
  Date date;
  std::string name;
  bool half = false;
  bool operator==(const DayOff&) const = default;
};

// Bit 0 = Monday … bit 6 = Sunday.
using WeekdaySet = std::uint8_t;
inline constexpr WeekdaySet kMondayToFriday = 0x1F;

// Numbers 1 (Monday) to 7 (Sunday); none for an empty list or a number out of range.
std::optional<WeekdaySet> weekday_set_from_numbers(const std::vector<std::uint32_t>& numbers);
std::vector<std::uint32_t> weekday_set_to_numbers(WeekdaySet set);
inline constexpr std::string_view kWorkWeekDaysMessage = "Mindestens ein Arbeitstag von Montag bis Sonntag.";

struct WorkWeekFrom {
  Date from;
  WeekdaySet days = kMondayToFriday;
  bool operator==(const WorkWeekFrom&) const = default;
};

namespace WorkWeeks {
// Same `from` keeps the one given last; then sorted by `from`.
std::vector<WorkWeekFrom> normalise(std::vector<WorkWeekFrom> weeks);
// The set in force on the date (Monday to Friday when none applies); the list
// must be normalised.
WeekdaySet days_at(const std::vector<WorkWeekFrom>& weeks, Date date);
}  // namespace WorkWeeks

struct WorkHours {
  std::string from = "08:00";
  std::string to = "17:00";
  static WorkHours default_hours() { return {}; }
  bool operator==(const WorkHours&) const = default;
};

// "HH:MM" (an optional plus sign before either number), hour 0-23, minute 0-59.
std::optional<std::pair<unsigned, unsigned>> parse_clock(std::string_view text);

enum class DayKind : std::uint8_t { Off = 0, Half = 1, Full = 2 };

struct DayKindEntry {
  Date date;
  DayKind kind;
  bool operator==(const DayKindEntry&) const = default;
};

struct WorkCalendar {
  std::vector<FreeDay> free_days;
  HolidayRegion region;

  // Holidays and free days in the range, sorted by date.
  std::vector<DayOff> days_off(Date from, Date to) const;
  std::vector<DayKindEntry> day_kinds(Date from, Date to, const std::vector<WorkWeekFrom>& weeks) const;
  // Days of kind half or full with Monday to Friday.
  std::vector<Date> workdays_between(Date from, Date to) const;
  std::uint64_t half_days_between(Date from, Date to, const std::vector<WorkWeekFrom>& weeks) const;
  // n working days before the date, at a clock text such as "12 Uhr" or
  // "9.30", placed in Europe/Berlin.
  std::optional<LocalTime> deadline_before(Date date, std::uint32_t workdays, std::string_view clock) const;
  // The latest start within work hours for a lead time before a moment.
  LocalTime latest_start(const LocalTime& moment, std::chrono::minutes lead, const WorkHours& hours) const;
};

struct Interval {
  std::optional<LocalTime> start;
  LocalTime end;
  bool operator==(const Interval&) const = default;
};

std::vector<Interval> free_gaps(std::vector<Interval> intervals);
bool covered_by_any(const std::vector<Interval>& intervals, const Interval& interval);

// JSON forms. A day text that is no day, and a list of weekdays that is
// empty or holds a number outside 1 to 7, are refused with German messages.
const json::Record& json_record(json::Type<FreeDay>);
const json::Record& json_record(json::Type<DayOff>);
const json::Record& json_record(json::Type<WorkHours>);
const json::Record& json_record(json::Type<WorkWeekFrom>);

// "03/2025".
std::string month_label(Date date);
Date last_day_of_month(Date date);

// A Berlin wall-clock time as it exists: a time in the spring gap moves forward
// by the gap's length, a time shown twice stays (its first instant).
LocalTime berlin_existing_time(const LocalTime& t);

}  // namespace pelora::domain
