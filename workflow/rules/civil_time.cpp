#include "workflow/rules/civil_time.hpp"

#include <algorithm>

#include "support/time/berlin.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::workflow::rules {

std::optional<time::OffsetDateTime> berlin_datetime(time::Date date, int hour, int minute) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
  const time::Instant at =
      time::berlin_instant(time::DateTime{date, time::TimeOfDay(hour, minute)}, time::LocalChoice::offset_before);
  const std::int64_t first = time::Date(time::Date::kMinYear, 1, 1).days() * 86400;
  const std::int64_t last = time::Date(time::Date::kMaxYear, 12, 31).days() * 86400 + 86399;
  if (at.unix_seconds() < first || at.unix_seconds() > last) return std::nullopt;
  return time::OffsetDateTime::from_instant(at);
}

std::optional<time::OffsetDateTime> value_instant(const std::optional<domain::FieldValue>& value) {
  if (!value) return std::nullopt;
  if (const time::Date* d = value->as_date()) return time::berlin_start_of_day(*d);
  if (const time::OffsetDateTime* t = value->as_date_time()) return *t;
  return std::nullopt;
}

bool instant_in(const time::OffsetDateTime& value, std::span<const time::OffsetDateTime> list) {
  return std::any_of(list.begin(), list.end(), [&](const time::OffsetDateTime& t) { return t == value; });
}

std::optional<std::string> rfc3339(const time::OffsetDateTime& value) {
  auto text = time::format_rfc3339(value);
  if (!text) return std::nullopt;
  return std::move(*text);
}

}  // namespace pelora::workflow::rules
