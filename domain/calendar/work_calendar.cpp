#include "domain/calendar/work_calendar.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "domain/unicode/text.hpp"
#include "support/time/berlin.hpp"

namespace pelora::domain {

namespace {

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

unsigned to_number(std::string_view s) {
  unsigned v = 0;
  for (char c : s) v = v * 10 + static_cast<unsigned>(c - '0');
  return v;
}

// An unsigned decimal with an optional leading plus sign, at most 9 digits.
std::optional<unsigned> read_unsigned(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  if (!all_digits(s) || s.size() > 9) return std::nullopt;
  return to_number(s);
}

bool workday_allowed(WeekdaySet set, Date d) { return (set >> weekday_index(d)) & 1; }

bool in_holiday_years(Date d) {
  int y = d.year();
  return y >= kFirstHolidayYear && y <= kLastHolidayYear;
}

}  // namespace

std::optional<DaySpec> DaySpec::parse(std::string_view t) {
  if (t.size() == 5) {
    if (t[2] != '-' || !all_digits(t.substr(0, 2)) || !all_digits(t.substr(3, 2))) return std::nullopt;
    int m = static_cast<int>(to_number(t.substr(0, 2))), d = static_cast<int>(to_number(t.substr(3, 2)));
    if (!Date::from_ymd(2000, m, d)) return std::nullopt;  // 2000 is a leap year
    return DaySpec{Yearly{m, d}};
  }
  if (t.size() == 10) {
    auto d = parse_iso_date(t);
    if (!d) return std::nullopt;
    return DaySpec{*d};
  }
  return std::nullopt;
}

std::string DaySpec::to_text() const {
  if (const auto* y = std::get_if<Yearly>(&value)) return fmt::format("{:02}-{:02}", y->month, y->day);
  return iso_date_text(std::get<Date>(value));
}

std::optional<Date> DaySpec::in_year(int year) const {
  if (const auto* y = std::get_if<Yearly>(&value)) {
    return Date::from_ymd(year, y->month, y->day);
  }
  const Date& d = std::get<Date>(value);
  if (d.year() != year) return std::nullopt;
  return d;
}

std::string invalid_day_message(std::string_view t) { return fmt::format("Das Datum „{}“ ist ungültig.", t); }

std::optional<WeekdaySet> weekday_set_from_numbers(const std::vector<std::uint32_t>& numbers) {
  if (numbers.empty()) return std::nullopt;
  WeekdaySet set = 0;
  for (auto n : numbers) {
    if (n < 1 || n > 7) return std::nullopt;
    set = static_cast<WeekdaySet>(set | (1u << (n - 1)));
  }
  return set;
}

std::vector<std::uint32_t> weekday_set_to_numbers(WeekdaySet set) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t i = 0; i < 7; ++i)
    if ((set >> i) & 1) out.push_back(i + 1);
  return out;
}

std::vector<WorkWeekFrom> WorkWeeks::normalise(std::vector<WorkWeekFrom> weeks) {
  std::vector<WorkWeekFrom> out;
  for (std::size_t i = 0; i < weeks.size(); ++i) {
    bool later_same = false;
    for (std::size_t j = i + 1; j < weeks.size(); ++j)
      if (weeks[j].from == weeks[i].from) later_same = true;
    if (!later_same) out.push_back(weeks[i]);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.from < b.from; });
  return out;
}

WeekdaySet WorkWeeks::days_at(const std::vector<WorkWeekFrom>& weeks, Date date) {
  WeekdaySet set = kMondayToFriday;
  for (const auto& w : weeks) {
    if (w.from > date) break;
    set = w.days;
  }
  return set;
}

std::optional<std::pair<unsigned, unsigned>> parse_clock(std::string_view t) {
  if (t.size() != 5 || t[2] != ':') return std::nullopt;
  auto h = read_unsigned(t.substr(0, 2));
  auto m = read_unsigned(t.substr(3, 2));
  if (!h || !m || *h > 23 || *m > 59) return std::nullopt;
  return std::pair{*h, *m};
}

std::vector<DayOff> WorkCalendar::days_off(Date from, Date to) const {
  std::vector<DayOff> out;
  int first = std::max(from.year(), kFirstHolidayYear);
  int last = std::min(to.year(), kLastHolidayYear);
  for (int y = first; y <= last; ++y) {
    auto holidays = holidays_of_year(y, region);
    std::vector<std::pair<Date, const FreeDay*>> free;
    for (const auto& f : free_days) {
      auto d = f.date.in_year(y);
      if (!d) continue;
      if (std::any_of(holidays.begin(), holidays.end(), [&](const Holiday& h) { return h.date == *d; })) continue;
      free.emplace_back(*d, &f);
    }
    std::stable_sort(free.begin(), free.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    free.erase(std::unique(free.begin(), free.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
               free.end());
    for (const auto& h : holidays)
      if (h.date >= from && h.date <= to) out.push_back(DayOff{h.date, std::string(h.name), false});
    for (const auto& [d, f] : free)
      if (d >= from && d <= to) out.push_back(DayOff{d, f->name, f->half});
  }
  std::stable_sort(out.begin(), out.end(), [](const DayOff& a, const DayOff& b) { return a.date < b.date; });
  return out;
}

std::vector<DayKindEntry> WorkCalendar::day_kinds(Date from, Date to, const std::vector<WorkWeekFrom>& weeks) const {
  std::vector<DayKindEntry> out;
  if (from > to || !in_holiday_years(from) || !in_holiday_years(to)) return out;
  auto off = days_off(from, to);
  out.reserve(static_cast<std::size_t>(days_between(from, to) + 1));
  for (Date date = from; date <= to; date = date.next_day()) {
    DayKind kind = DayKind::Full;
    if (!workday_allowed(WorkWeeks::days_at(weeks, date), date)) {
      kind = DayKind::Off;
    } else {
      auto it = std::lower_bound(off.begin(), off.end(), date, [](const DayOff& o, Date x) { return o.date < x; });
      if (it != off.end() && it->date == date) kind = it->half ? DayKind::Half : DayKind::Off;
    }
    out.push_back({date, kind});
  }
  return out;
}

std::vector<Date> WorkCalendar::workdays_between(Date from, Date to) const {
  std::vector<Date> out;
  for (const auto& e : day_kinds(from, to, {}))
    if (e.kind != DayKind::Off) out.push_back(e.date);
  return out;
}

std::uint64_t WorkCalendar::half_days_between(Date from, Date to, const std::vector<WorkWeekFrom>& weeks) const {
  std::uint64_t sum = 0;
  for (const auto& e : day_kinds(from, to, weeks)) sum += static_cast<std::uint64_t>(e.kind);
  return sum;
}

std::optional<LocalTime> WorkCalendar::deadline_before(Date date, std::uint32_t n, std::string_view clock) const {
  Date day = date;
  if (n > 0) {
    if (n > 1073741813u) return std::nullopt;
    std::int64_t span = 2 * static_cast<std::int64_t>(n) + 21;
    Date start = add_days(date, -span);
    if (!in_civil_range(start)) return std::nullopt;
    auto list = workdays_between(start, add_days(date, -1));
    if (list.size() < n) return std::nullopt;
    day = list[list.size() - n];
  }
  // Clock text: "12 Uhr", "9.30", "17:00"; anything unreadable is midnight.
  std::string_view t = text::trim(clock);
  bool uhr = false;
  if (t.ends_with("Uhr")) {
    uhr = true;
    t = text::trim_end(t.substr(0, t.size() - 3));
  }
  unsigned hour = 0, minute = 0;
  std::size_t sep = t.find_first_of(":.");
  auto part = [](std::string_view s) -> std::optional<unsigned> {
    if (s.empty()) return 0u;
    return read_unsigned(s);
  };
  std::optional<unsigned> h, m;
  if (sep == std::string_view::npos) {
    if (uhr) {
      h = part(t);
      m = 0u;
    }
  } else {
    h = part(t.substr(0, sep));
    m = part(t.substr(sep + 1));
  }
  if (h && m && *h <= 23 && *m <= 59) {
    hour = *h;
    minute = *m;
  }
  if (!in_civil_range(day)) return std::nullopt;
  return berlin_existing_time(at(day, static_cast<int>(hour), static_cast<int>(minute)));
}

LocalTime WorkCalendar::latest_start(const LocalTime& moment, std::chrono::minutes lead, const WorkHours& hours) const {
  auto from = parse_clock(hours.from), to = parse_clock(hours.to);
  if (!from || !to || *from >= *to) {
    from = std::pair{8u, 0u};
    to = std::pair{17u, 0u};
  }
  LocalTime t = moment.add(-lead);
  Date day = date_of(t);
  auto list = workdays_between(add_days(day, -60), day);
  std::uint32_t start_min = from->first * 60 + from->second;
  std::uint32_t end_min = to->first * 60 + to->second;
  if (!list.empty() && list.back() == day && minute_of_day(t) >= start_min) {
    LocalTime end = at(day, static_cast<int>(to->first), static_cast<int>(to->second));
    return std::min(t, end);
  }
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it < day) return at(*it, static_cast<int>(end_min / 60), static_cast<int>(end_min % 60));
  return t;
}

std::vector<Interval> free_gaps(std::vector<Interval> intervals) {
  std::vector<Interval> out;
  std::stable_sort(intervals.begin(), intervals.end(), [](const Interval& a, const Interval& b) {
    if (!a.start || !b.start) return a.start.has_value() && !b.start.has_value();
    return *a.start < *b.start;
  });
  std::optional<LocalTime> latest;
  for (const auto& i : intervals) {
    if (!i.start) break;
    if (latest && *i.start > *latest) out.push_back(Interval{*latest, *i.start});
    latest = latest ? std::max(*latest, i.end) : i.end;
  }
  return out;
}

bool covered_by_any(const std::vector<Interval>& intervals, const Interval& x) {
  for (const auto& i : intervals) {
    bool starts_before = !i.start || (x.start && *i.start <= *x.start);
    if (starts_before && i.end >= x.end) return true;
  }
  return false;
}

std::string month_label(Date d) {
  return fmt::format("{:02}/{}", d.month(), d.year());
}

Date last_day_of_month(Date d) {
  return time::YearMonth::of(d).last_day();
}

LocalTime berlin_existing_time(const LocalTime& t) { return time::berlin_local(t).local; }

}  // namespace pelora::domain
