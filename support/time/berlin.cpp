#include "support/time/berlin.hpp"

#include <algorithm>
#include <iterator>

namespace pelora::time {
namespace {

constexpr std::int32_t kLmtSeconds = 53 * 60 + 28;  // 0:53:28, Berlin local mean time until April 1893
constexpr UtcOffset kWinter = UtcOffset::hm(1);
constexpr UtcOffset kSummer = UtcOffset::hm(2);
constexpr UtcOffset kMidsummer = UtcOffset::hm(3);

// Years whose transitions the table holds; later years follow the rule.
constexpr int kFirstRuleYear = 1980;
constexpr int kLastTableYear = 2200;

UtcOffset lmt() {
  return *UtcOffset::from_seconds(kLmtSeconds);
}

Instant utc(int y, int m, int d, int hour, int minute = 0, int second = 0) {
  return Instant::from_unix(Date(y, m, d).days() * 86400 + hour * 3600 + minute * 60 + second);
}

// Changes before the European rules, each as its instant and the new offset:
// standard time from 1893, the summer times of the two world wars and the
// post-war years (with "midsummer" time at +03:00 in 1945 and 1947). From
// 1950 to 1979 Germany kept standard time all year.
struct HistoricChange {
  int y, m, d, hour, minute, second;
  UtcOffset after;
};
constexpr HistoricChange kHistory[] = {
    {1893, 3, 31, 23, 6, 32, kWinter},  // end of local mean time
    {1916, 4, 30, 22, 0, 0, kSummer},  {1916, 9, 30, 23, 0, 0, kWinter},   {1917, 4, 16, 1, 0, 0, kSummer},
    {1917, 9, 17, 1, 0, 0, kWinter},   {1918, 4, 15, 1, 0, 0, kSummer},    {1918, 9, 16, 1, 0, 0, kWinter},
    {1940, 4, 1, 1, 0, 0, kSummer},    {1942, 11, 2, 1, 0, 0, kWinter},    {1943, 3, 29, 1, 0, 0, kSummer},
    {1943, 10, 4, 1, 0, 0, kWinter},   {1944, 4, 3, 1, 0, 0, kSummer},     {1944, 10, 2, 1, 0, 0, kWinter},
    {1945, 4, 2, 1, 0, 0, kSummer},    {1945, 5, 24, 0, 0, 0, kMidsummer}, {1945, 9, 24, 0, 0, 0, kSummer},
    {1945, 11, 18, 1, 0, 0, kWinter},  {1946, 4, 14, 1, 0, 0, kSummer},    {1946, 10, 7, 1, 0, 0, kWinter},
    {1947, 4, 6, 2, 0, 0, kSummer},    {1947, 5, 11, 1, 0, 0, kMidsummer}, {1947, 6, 29, 0, 0, 0, kSummer},
    {1947, 10, 5, 1, 0, 0, kWinter},   {1948, 4, 18, 1, 0, 0, kSummer},    {1948, 10, 3, 1, 0, 0, kWinter},
    {1949, 4, 10, 1, 0, 0, kSummer},   {1949, 10, 2, 1, 0, 0, kWinter},
};

Date last_sunday(int year, int month) {
  const Date last(year, month, days_in_month(year, month));
  return last.add_days(-static_cast<std::int64_t>((static_cast<int>(last.weekday()) + 1) % 7));
}

Date first_sunday_on_or_after(int year, int month, int day) {
  const Date d(year, month, day);
  return d.add_days((6 - static_cast<int>(d.weekday())) % 7);
}

Instant at_one_utc(Date d) {
  return Instant::from_unix(d.days() * 86400 + 3600);
}

// The European rules, all changes at 01:00 UTC: summer time from the first
// Sunday of April in 1980 and from the last Sunday of March since 1981;
// back to standard time on the last Sunday of September until 1995 and on the
// last Sunday of October since 1996.
Instant summer_start(int year) {
  return at_one_utc(year == 1980 ? first_sunday_on_or_after(1980, 4, 1) : last_sunday(year, 3));
}
Instant summer_end(int year) {
  return at_one_utc(last_sunday(year, year <= 1995 ? 9 : 10));
}

std::vector<Transition> build_table() {
  std::vector<Transition> table;
  table.reserve(std::size(kHistory) + 2 * (kLastTableYear - kFirstRuleYear + 1));
  UtcOffset current = lmt();
  for (const HistoricChange& c : kHistory) {
    table.push_back({utc(c.y, c.m, c.d, c.hour, c.minute, c.second), current, c.after});
    current = c.after;
  }
  for (int y = kFirstRuleYear; y <= kLastTableYear; ++y) {
    table.push_back({summer_start(y), kWinter, kSummer});
    table.push_back({summer_end(y), kSummer, kWinter});
  }
  return table;
}

const std::vector<Transition>& table() {
  static const std::vector<Transition> t = build_table();
  return t;
}

// First instant that the table no longer covers.
Instant table_end() {
  return utc(kLastTableYear + 1, 1, 1, 0);
}

int utc_year(Instant t) {
  return OffsetDateTime::from_instant(t).local.date.year();
}

}  // namespace

std::span<const Transition> berlin_table() {
  return table();
}

UtcOffset berlin_offset(Instant t) {
  if (t >= table_end()) {
    const int y = utc_year(t);
    return t >= summer_start(y) && t < summer_end(y) ? kSummer : kWinter;
  }
  const auto& tab = table();
  const auto it =
      std::upper_bound(tab.begin(), tab.end(), t, [](Instant v, const Transition& tr) { return v < tr.at; });
  return it == tab.begin() ? lmt() : std::prev(it)->after;
}

OffsetDateTime to_berlin(const OffsetDateTime& t) {
  // Within these bounds every Berlin civil time lies in the years -9999..9999.
  static const Instant kFirst = utc(-9999, 1, 2, 1, 59, 59);
  static const Instant kLast = utc(9999, 12, 30, 22);
  const Instant at = t.instant();
  if (at < kFirst || at > kLast) return t;
  const UtcOffset o = berlin_offset(at);
  return o == t.offset ? t : t.to_offset(o);
}

OffsetDateTime to_berlin(Instant t) {
  return OffsetDateTime::from_instant(t, berlin_offset(t));
}

Date berlin_date(Instant t) {
  return to_berlin(t).local.date;
}

LocalResolution resolve_berlin(const DateTime& local) {
  const std::int64_t l = local.local_seconds();
  // Transitions lie weeks apart, so the offsets a day before and a day after
  // are the only candidates.
  const UtcOffset early = berlin_offset(Instant::from_unix(l - 86400));
  const UtcOffset late = berlin_offset(Instant::from_unix(l + 86400));
  const auto fits = [l](UtcOffset o) { return berlin_offset(Instant::from_unix(l - o.seconds())) == o; };
  if (early == late) return {LocalKind::unique, early, early};
  const bool early_fits = fits(early);
  const bool late_fits = fits(late);
  if (early_fits && late_fits) return {LocalKind::fold, early, late};
  if (early_fits) return {LocalKind::unique, early, early};
  if (late_fits) return {LocalKind::unique, late, late};
  return {LocalKind::gap, early, late};
}

Instant berlin_instant(const DateTime& local, LocalChoice choice) {
  const LocalResolution r = resolve_berlin(local);
  const UtcOffset o = choice == LocalChoice::offset_before ? r.before : r.after;
  return Instant::from_unix(local.local_seconds() - o.seconds(), local.time.nanosecond());
}

std::vector<Transition> berlin_transitions(Instant from, Instant to) {
  std::vector<Transition> out;
  for (const Transition& tr : table())
    if (tr.at >= from && tr.at < to) out.push_back(tr);
  if (to > table_end()) {
    const int first = std::max(kLastTableYear + 1, utc_year(from));
    const int last = utc_year(to);
    for (int y = first; y <= last; ++y) {
      for (const Transition& tr :
           {Transition{summer_start(y), kWinter, kSummer}, Transition{summer_end(y), kSummer, kWinter}})
        if (tr.at >= from && tr.at < to) out.push_back(tr);
    }
  }
  return out;
}

}  // namespace pelora::time
