#include "support/time/date_time.hpp"

#include <limits>

namespace pelora::time {
namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::optional<TimeOfDay> TimeOfDay::from_hms(std::int64_t hour, std::int64_t minute, std::int64_t second,
                                             std::int64_t nanosecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (nanosecond < 0 || nanosecond >= kNanosPerSecond) return std::nullopt;
  return TimeOfDay(static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second),
                   static_cast<std::uint32_t>(nanosecond));
}

DateTime DateTime::from_local_seconds(std::int64_t seconds, std::uint32_t nanosecond) {
  const std::int64_t days = floor_div(seconds, 86400);
  const auto sod = static_cast<int>(seconds - days * 86400);
  return {Date::from_days_unbounded(days), TimeOfDay(sod / 3600, sod / 60 % 60, sod % 60, nanosecond)};
}

DateTime DateTime::add(std::chrono::nanoseconds d) const {
  const std::int64_t total = std::int64_t{time.nanosecond()} + d.count() % kNanosPerSecond;
  const std::int64_t carry = floor_div(total, kNanosPerSecond);
  const auto nanos = static_cast<std::uint32_t>(total - carry * kNanosPerSecond);
  return from_local_seconds(local_seconds() + d.count() / kNanosPerSecond + carry, nanos);
}

std::optional<UtcOffset> UtcOffset::from_seconds(std::int64_t seconds) {
  if (seconds < -kMaxSeconds || seconds > kMaxSeconds) return std::nullopt;
  return UtcOffset(static_cast<std::int32_t>(seconds));
}

Instant Instant::from_sys(std::chrono::system_clock::time_point t) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
  const std::int64_t s = floor_div(ns, kNanosPerSecond);
  return Instant(s, static_cast<std::uint32_t>(ns - s * kNanosPerSecond));
}

std::chrono::system_clock::time_point Instant::to_sys() const {
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(*this - Instant::epoch()));
}

Instant Instant::operator+(std::chrono::nanoseconds d) const {
  const std::int64_t total = std::int64_t{nanos_} + d.count() % kNanosPerSecond;
  const std::int64_t carry = floor_div(total, kNanosPerSecond);
  return Instant(seconds_ + d.count() / kNanosPerSecond + carry,
                 static_cast<std::uint32_t>(total - carry * kNanosPerSecond));
}

std::chrono::nanoseconds operator-(Instant a, Instant b) {
  using Rep = std::chrono::nanoseconds::rep;
  constexpr Rep kLimit = std::numeric_limits<Rep>::max() / kNanosPerSecond - 1;
  const std::int64_t ds = a.seconds_ - b.seconds_;  // cannot overflow for dates within +-1000000 years
  if (ds > kLimit) return std::chrono::nanoseconds::max();
  if (ds < -kLimit) return std::chrono::nanoseconds::min();
  return std::chrono::nanoseconds(ds * kNanosPerSecond + (std::int64_t{a.nanos_} - std::int64_t{b.nanos_}));
}

std::int64_t Instant::whole_seconds_since(Instant earlier) const {
  std::int64_t s = seconds_ - earlier.seconds_;
  const std::int64_t n = std::int64_t{nanos_} - std::int64_t{earlier.nanos_};
  // Truncate toward zero: a positive difference with a negative nanosecond
  // part is one whole second less, and the other way round.
  if (s > 0 && n < 0) --s;
  if (s < 0 && n > 0) ++s;
  return s;
}

OffsetDateTime OffsetDateTime::from_instant(Instant t, UtcOffset offset) {
  return {DateTime::from_local_seconds(t.unix_seconds() + offset.seconds(), t.nanos()), offset};
}

Instant OffsetDateTime::instant() const {
  return Instant::from_unix(local.local_seconds() - offset.seconds(), local.time.nanosecond());
}

OffsetDateTime OffsetDateTime::to_offset(UtcOffset o) const {
  if (o == offset) return *this;
  return {DateTime::from_local_seconds(local.local_seconds() - offset.seconds() + o.seconds(), local.time.nanosecond()),
          o};
}

}  // namespace pelora::time
