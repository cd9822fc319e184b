// The JSON forms of the work calendar's records.
#include "domain/calendar/work_calendar.hpp"
#include "domain/json/json_fields.hpp"
#include "support/time/time_json.hpp"

namespace pelora::domain {

namespace {

bool parse_day(const std::string& text, DaySpec& out, std::string& message) {
  auto spec = DaySpec::parse(text);
  if (!spec) {
    message = invalid_day_message(text);
    return false;
  }
  out = *spec;
  return true;
}
std::string print_day(const DaySpec& spec) {
  return spec.to_text();
}

bool parse_days(const std::vector<std::uint32_t>& numbers, WeekdaySet& out, std::string& message) {
  auto set = weekday_set_from_numbers(numbers);
  if (!set) {
    message = std::string(kWorkWeekDaysMessage);
    return false;
  }
  out = *set;
  return true;
}
std::vector<std::uint32_t> print_days(const WeekdaySet& set) {
  return weekday_set_to_numbers(set);
}

}  // namespace

const json::Record& json_record(json::Type<FreeDay>) {
  static constexpr json::Field fields[] = {
      json::text_field<&FreeDay::date, &parse_day, &print_day>("date"),
      json::field<&FreeDay::name>("name"),
      json::field<&FreeDay::half>("half"),
  };
  static constexpr json::Record record{"FreeDay", fields};
  return record;
}

const json::Record& json_record(json::Type<DayOff>) {
  static constexpr json::Field fields[] = {
      json::field<&DayOff::date>("date"),
      json::field<&DayOff::name>("name"),
      json::field<&DayOff::half>("half").defaulted(),
  };
  static constexpr json::Record record{"DayOff", fields};
  return record;
}

const json::Record& json_record(json::Type<WorkHours>) {
  static constexpr json::Field fields[] = {
      json::field<&WorkHours::from>("from"),
      json::field<&WorkHours::to>("to"),
  };
  static constexpr json::Record record{"WorkHours", fields};
  return record;
}

const json::Record& json_record(json::Type<WorkWeekFrom>) {
  static constexpr json::Field fields[] = {
      json::field<&WorkWeekFrom::from>("from"),
      json::wire_field<&WorkWeekFrom::days, std::vector<std::uint32_t>, &parse_days, &print_days>("days"),
  };
  static constexpr json::Record record{"WorkWeekFrom", fields};
  return record;
}

}  // namespace pelora::domain
