#include "domain/places/place_rules.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "domain/unicode/text.hpp"

namespace pelora::domain {

namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }

constexpr std::uint32_t kMaxCeremonyTimes = 8;
constexpr std::size_t kMaxClosings = 200;
constexpr std::size_t kMaxWays = 50;
constexpr std::uint32_t kMaxCount = 20;
constexpr std::size_t kMaxTimesPerDay = 8;
}  // namespace

std::optional<std::uint32_t> clock_minutes(std::string_view t) {
  if (t.size() != 5 || t[2] != ':') return std::nullopt;
  if (!digit(t[0]) || !digit(t[1]) || !digit(t[3]) || !digit(t[4])) return std::nullopt;
  std::uint32_t h = static_cast<std::uint32_t>((t[0] - '0') * 10 + (t[1] - '0'));
  std::uint32_t m = static_cast<std::uint32_t>((t[3] - '0') * 10 + (t[4] - '0'));
  if (h > 23 || m > 59) return std::nullopt;
  return h * 60 + m;
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> parse_window(std::string_view t) {
  std::size_t dash = t.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  auto a = clock_minutes(t.substr(0, dash));
  auto b = clock_minutes(t.substr(dash + 1));
  if (!a || !b || *a >= *b) return std::nullopt;
  return std::pair{*a, *b};
}

std::string clock_text(std::uint32_t minutes) { return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60); }

std::optional<std::uint32_t> CemeteryRules::way_minutes(std::string_view from) const {
  for (const auto& w : ways)
    if (w.from == from) return w.minutes;
  return std::nullopt;
}

std::optional<std::string> CemeteryRules::closure_on(Date date, HolidayRegion region) const {
  for (const auto& c : closed) {
    auto from = parse_iso_date(c.from), to = parse_iso_date(c.to);
    if (!from || !to) continue;
    if (*from <= date && date <= *to) {
      std::string_view note = text::trim(c.note);
      return note.empty() ? std::string("Schließtag") : std::string(note);
    }
  }
  if (holidays)
    if (auto name = holiday_on(date, region)) return std::string(*name);
  return std::nullopt;
}

std::optional<CemeteryRef> CemeteryRef::effective() const {
  if (rules == nullptr) return std::nullopt;
  CemeteryRules copy = *rules;
  copy.group_of.reset();
  copy.ways.clear();
  if (copy.is_default()) return std::nullopt;
  return *this;
}

std::string_view weekday_name(unsigned i) {
  static constexpr std::string_view kNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                "Friday", "Saturday", "Sunday"};
  return i < 7 ? kNames[i] : "";
}

std::string PlaceRulesError::message() const {
  switch (kind) {
    case Kind::BadClock:
      return fmt::format("{}: `{}` is no time", a, b);
    case Kind::TooManyCeremonyTimes:
      return fmt::format("more than 8 ceremony times on {}", a);
    case Kind::RepeatedCeremonyTime:
      return fmt::format("ceremony time `{}` appears twice on {}", a, b);
    case Kind::MinutesOutOfRange:
      return fmt::format("{}: {} is not within {}\u2013{} minutes", a, value, lowest, highest);
    case Kind::BadDate:
      return fmt::format("`{}` is no date", a);
    case Kind::ClosingReversed:
      return fmt::format("closed from {} to {}: the end is before the start", a, b);
    case Kind::TooManyClosings:
      return "more than 200 closings";
    case Kind::TooManyWays:
      return "more than 50 fixed ways";
    case Kind::RepeatedWay:
      return fmt::format("two fixed ways from `{}`", a);
    case Kind::CountTooHigh:
      return fmt::format("{}: {} is more than 20", a, value);
    case Kind::BadWindow:
      return fmt::format("`{}` is no time window", a);
  }
  return {};
}

std::string PlaceTimesError::message() const {
  switch (kind) {
    case Kind::BadEntry:
      return fmt::format("`{}` is no time and no span", value);
    case Kind::TooMany:
      return "more than 8 times on a day";
    case Kind::Repeated:
      return fmt::format("`{}` appears twice on {} under {}", value, weekday, section);
  }
  return {};
}

namespace {

using K = PlaceRulesError::Kind;

std::optional<PlaceRulesError> check_clock(std::string_view where, const std::optional<std::string>& t) {
  if (t && !clock_minutes(*t)) return PlaceRulesError{K::BadClock, std::string(where), *t};
  return std::nullopt;
}

std::optional<PlaceRulesError> check_range(std::string_view field, std::uint32_t v, std::uint32_t lo,
                                           std::uint32_t hi) {
  if (v < lo || v > hi) return PlaceRulesError{K::MinutesOutOfRange, std::string(field), {}, v, lo, hi};
  return std::nullopt;
}

}  // namespace

std::optional<PlaceRulesError> check_cemetery_rules(const CemeteryRules& r) {
  for (unsigned d = 0; d < 7; ++d) {
    const auto& times = r.ceremony_times[d];
    std::string day(weekday_name(d));
    if (times.size() > kMaxCeremonyTimes) return PlaceRulesError{K::TooManyCeremonyTimes, day};
    for (std::size_t i = 0; i < times.size(); ++i) {
      if (!clock_minutes(times[i])) return PlaceRulesError{K::BadClock, "ceremony_times", times[i]};
      for (std::size_t j = 0; j < i; ++j)
        if (times[j] == times[i]) return PlaceRulesError{K::RepeatedCeremonyTime, times[i], day};
    }
  }
  if (auto e = check_range("tolerance_minutes", r.tolerance_minutes, 0, 720)) return e;
  if (auto e = check_range("urn_ceremony_minutes", r.urn_ceremony_minutes, 5, 480)) return e;
  if (auto e = check_range("coffin_ceremony_minutes", r.coffin_ceremony_minutes, 5, 480)) return e;
  if (auto e = check_range("burial_step_minutes", r.burial_step_minutes, 5, 240)) return e;
  if (auto e = check_clock("earliest_burial", r.earliest_burial)) return e;
  for (const auto& t : r.urn_latest)
    if (auto e = check_clock("urn_latest", t)) return e;
  for (const auto& t : r.coffin_latest)
    if (auto e = check_clock("coffin_latest", t)) return e;
  if (auto e = check_clock("urn_late_until", r.urn_late_until)) return e;
  if (auto e = check_clock("coffin_late_until", r.coffin_late_until)) return e;
  if (r.closed.size() > kMaxClosings) return PlaceRulesError{K::TooManyClosings};
  for (const auto& c : r.closed) {
    auto from = parse_iso_date(c.from);
    if (!from) return PlaceRulesError{K::BadDate, c.from};
    auto to = parse_iso_date(c.to);
    if (!to) return PlaceRulesError{K::BadDate, c.to};
    if (*to < *from) return PlaceRulesError{K::ClosingReversed, c.from, c.to};
  }
  if (r.ways.size() > kMaxWays) return PlaceRulesError{K::TooManyWays};
  for (std::size_t i = 0; i < r.ways.size(); ++i) {
    if (auto e = check_range("ways", r.ways[i].minutes, 0, 1440)) return e;
    for (std::size_t j = 0; j < i; ++j)
      if (r.ways[j].from == r.ways[i].from) return PlaceRulesError{K::RepeatedWay, r.ways[i].from};
  }
  if (r.capacity.urns && *r.capacity.urns > kMaxCount)
    return PlaceRulesError{K::CountTooHigh, "urns", {}, *r.capacity.urns};
  if (r.capacity.coffins && *r.capacity.coffins > kMaxCount)
    return PlaceRulesError{K::CountTooHigh, "coffins", {}, *r.capacity.coffins};
  if (!clock_minutes(r.capacity.noon)) return PlaceRulesError{K::BadClock, "noon", r.capacity.noon};
  return std::nullopt;
}

std::optional<PlaceRulesError> check_ceremony_rules(const CeremonyRules& r) {
  if (r.window && !parse_window(*r.window)) return PlaceRulesError{K::BadWindow, *r.window};
  return std::nullopt;
}

std::optional<PlaceTimesError> check_place_times(const PlaceTimes& t) {
  using TK = PlaceTimesError::Kind;
  const std::pair<const WeekLists*, std::string_view> sections[] = {
      {&t.pickup, "pickup"}, {&t.delivery, "delivery"}, {&t.opening, "opening"}};
  for (const auto& [week, section] : sections) {
    for (unsigned d = 0; d < 7; ++d) {
      const auto& entries = (*week)[d];
      if (entries.size() > kMaxTimesPerDay) return PlaceTimesError{TK::TooMany};
      for (std::size_t i = 0; i < entries.size(); ++i) {
        // An entry is a clock time or a span of two clock times.
        if (!clock_minutes(entries[i]) && !parse_window(entries[i])) return PlaceTimesError{TK::BadEntry, entries[i]};
        for (std::size_t j = 0; j < i; ++j)
          if (entries[j] == entries[i])
            return PlaceTimesError{TK::Repeated, entries[i], std::string(weekday_name(d)), std::string(section)};
      }
    }
  }
  return std::nullopt;
}

}  // namespace pelora::domain
