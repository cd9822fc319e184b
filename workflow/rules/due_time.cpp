#include "workflow/rules/due_time.hpp"

#include "support/time/berlin.hpp"
#include "workflow/rules/civil_time.hpp"

namespace pelora::workflow::rules {
namespace {

constexpr std::int64_t kDay = 86400;

// The seconds of the first and last instant whose civil time stays within
// the supported years in any offset Berlin ever had.
std::int64_t first_second() {
  return time::Date(time::Date::kMinYear, 1, 2).days() * kDay;
}
std::int64_t last_second() {
  return time::Date(time::Date::kMaxYear, 12, 30).days() * kDay;
}

std::optional<time::OffsetDateTime> at_seconds(std::int64_t seconds, std::uint32_t nanos, time::UtcOffset offset) {
  if (seconds < first_second() || seconds > last_second()) return std::nullopt;
  return time::OffsetDateTime::from_instant(time::Instant::from_unix(seconds, nanos), offset);
}

// The day number of an instant's civil date in a fixed offset.
std::int64_t day_in(std::int64_t seconds, time::UtcOffset offset) {
  const std::int64_t local = seconds + offset.seconds();
  return local >= 0 ? local / kDay : -((-local + kDay - 1) / kDay);
}

// How many Sundays lie in the days [first, last].
std::int64_t sundays_between(std::int64_t first, std::int64_t last) {
  if (first > last) return 0;
  const auto w = static_cast<std::int64_t>(time::Date::from_days(first).weekday());  // 0 = Monday
  const std::int64_t first_sunday = first + (6 - w);
  return first_sunday > last ? 0 : 1 + (last - first_sunday) / 7;
}

}  // namespace

std::optional<time::OffsetDateTime> earliest_from(const std::vector<std::string>& from, domain::ValueLookup lookup) {
  std::optional<time::OffsetDateTime> best;
  for (const std::string& key : from) {
    auto at = value_instant(lookup(key));
    if (at && (!best || *at < *best)) best = at;
  }
  return best;
}

std::optional<time::OffsetDateTime> add_hours(const time::OffsetDateTime& base, std::int32_t hours, bool skip_sundays) {
  const time::Instant start = base.instant();
  std::int64_t seconds = start.unix_seconds() + static_cast<std::int64_t>(hours) * 3600;
  if (seconds < first_second() || seconds > last_second()) return std::nullopt;
  if (skip_sundays && hours > 0) {
    // Each Sunday found moves the end by a day, which may reach another.
    std::int64_t next = day_in(start.unix_seconds(), base.offset) + 1;
    std::int64_t last = day_in(seconds, base.offset);
    while (next <= last) {
      const std::int64_t sundays = sundays_between(next, last);
      next = last + 1;
      seconds += sundays * kDay;
      if (seconds > last_second()) return std::nullopt;
      last += sundays;
    }
  }
  return at_seconds(seconds, start.nanos(), base.offset);
}

std::optional<time::OffsetDateTime> workday_due(const TaskRule& rule, domain::ValueLookup lookup,
                                                domain::HolidayRegion region, int hour) {
  if (!rule.due || !rule.due->workdays) return std::nullopt;
  auto base = earliest_from(rule.due->from, lookup);
  if (!base) return std::nullopt;
  const time::Date day = time::berlin_date(*base);
  const std::uint32_t n = *rule.due->workdays;
  auto target = rule.due->before ? domain::sub_workdays(day, n, region) : domain::add_workdays(day, n, region);
  if (!target) return std::nullopt;
  return berlin_datetime(*target, hour, 0);
}

std::optional<time::OffsetDateTime> due_at(const TaskRule& rule, domain::ValueLookup lookup,
                                           domain::HolidayRegion region) {
  if (!rule.due) return std::nullopt;
  std::optional<time::OffsetDateTime> at;
  if (rule.due->workdays) {
    at = workday_due(rule, lookup, region, kWorkdayDueHour);
  } else if (auto base = earliest_from(rule.due->from, lookup)) {
    at = add_hours(*base, rule.due->hours, rule.due->skip_sundays);
  }
  if (!at) return std::nullopt;
  return time::to_berlin(*at);
}

std::optional<time::OffsetDateTime> lead_time_at(const Dependency& dependency, domain::ValueLookup lookup) {
  if (!dependency.by) return std::nullopt;
  auto base = earliest_from(dependency.by->from, lookup);
  if (!base) return std::nullopt;
  const time::Instant start = base->instant();
  auto at = at_seconds(start.unix_seconds() - static_cast<std::int64_t>(dependency.by->days) * kDay, start.nanos(),
                       time::UtcOffset::utc());
  if (!at) return std::nullopt;
  return time::to_berlin(*at);
}

}  // namespace pelora::workflow::rules
