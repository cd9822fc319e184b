#pragma once
// When a task rule falls due: a number of hours after the earliest of its
// date fields (optionally not counting Sundays), or a number of working days
// after or before it at 18:00; always in Berlin time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/calendar/holidays.hpp"
#include "domain/cases/case.hpp"
#include "support/time/date_time.hpp"
#include "workflow/definition/task_rule.hpp"

namespace pelora::workflow::rules {

// The hour of the day at which a working-day due time falls.
inline constexpr int kWorkdayDueHour = 18;

// The earliest instant among the keys' date and date-time values; keys
// without such a value are passed over, and of equal instants the first key
// wins. None when no key has one.
std::optional<time::OffsetDateTime> earliest_from(const std::vector<std::string>& from, domain::ValueLookup lookup);

// `hours` of elapsed time after `base`. With `skip_sundays` and positive
// hours, every Sunday after base's day up to the result's day (counted in
// base's offset) adds another 24 hours, Sundays reached that way included.
// None past the supported years.
std::optional<time::OffsetDateTime> add_hours(const time::OffsetDateTime& base, std::int32_t hours, bool skip_sundays);

// The rule's `workdays` stepped from the Berlin date of its base, forward or
// (with `before`) backward, at the hour in Berlin. None without a base, a
// `due` with working days, or when stepping leaves the calendar.
std::optional<time::OffsetDateTime> workday_due(const TaskRule& rule, domain::ValueLookup lookup,
                                                domain::HolidayRegion region, int hour);

// The rule's due time in Berlin time, or none (no `due`, no usable base,
// arithmetic past the supported years).
std::optional<time::OffsetDateTime> due_at(const TaskRule& rule, domain::ValueLookup lookup,
                                           domain::HolidayRegion region);

// The time by which a dependency with a lead time should be met: the
// earliest of its `by.from` values minus `by.days` days, in Berlin time.
std::optional<time::OffsetDateTime> lead_time_at(const Dependency& dependency, domain::ValueLookup lookup);

}  // namespace pelora::workflow::rules
