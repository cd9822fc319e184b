#include "domain/cremation/chain_rules.hpp"

#include <fmt/format.h>

#include "domain/places/place_rules.hpp"
#include "domain/unicode/text.hpp"

namespace pelora::domain {

std::vector<std::uint8_t> open_weekdays(const TripWeek& week) {
  std::vector<std::uint8_t> out;
  for (std::uint8_t d = 0; d < 5; ++d)
    if (!week[d].empty()) out.push_back(d);
  return out;
}

std::optional<time::TimeOfDay> clock_time(std::string_view t) {
  auto m = clock_minutes(t);
  if (!m) return std::nullopt;
  return time::TimeOfDay(static_cast<int>(*m / 60), static_cast<int>(*m % 60));
}

std::optional<ChainRules> ChainRules::build(const std::optional<std::pair<std::uint8_t, std::string>>& coroner,
                                            std::uint32_t registry_workdays, const TripWeek& trip_week,
                                            bool any_workday, std::uint32_t cremation_offset_workdays) {
  ChainRules r;
  if (coroner) {
    if (coroner->first > 4) return std::nullopt;
    auto t = clock_time(coroner->second);
    if (!t) return std::nullopt;
    r.coroner_time = *t;
    r.coroner_weekday = coroner->first;
  }
  r.delivery_weekdays = open_weekdays(trip_week);
  if (r.delivery_weekdays.empty()) {
    if (!any_workday) return std::nullopt;
    r.delivery_weekdays = {0, 1, 2, 3, 4};
  }
  r.urn_weekdays = r.delivery_weekdays;
  r.registry_workdays = registry_workdays;
  r.cremation_offset_workdays = cremation_offset_workdays;
  return r;
}

std::optional<ChainRules> chain_rules(const CremationChainSettings& s, const TripWeek& trip_week,
                                      const CrematoriumRules& rules, bool with_coroner) {
  std::optional<std::pair<std::uint8_t, std::string>> coroner;
  if (with_coroner) {
    if (!s.coroner_weekday || !s.coroner_time) return std::nullopt;
    coroner = std::pair{*s.coroner_weekday, *s.coroner_time};
  }
  if (!s.registry_workdays || !rules.cremation_offset_workdays) return std::nullopt;
  return ChainRules::build(coroner, *s.registry_workdays, trip_week, rules.delivery_any_workday,
                           *rules.cremation_offset_workdays);
}

std::expected<std::string, std::string> format_local_minute(const time::DateTime& t) {
  if (t.date.year() < 0 || t.date.year() > 9999) return std::unexpected(std::string("failed formatting `DateTime`"));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}", t.date.year(), t.date.month(), t.date.day(), t.time.hour(),
                     t.time.minute());
}

std::optional<time::DateTime> parse_local_minute(std::string_view s) {
  if (s.size() != 16 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':') return std::nullopt;
  auto num = [&](std::size_t pos, std::size_t len) -> std::optional<int> {
    int v = 0;
    for (std::size_t i = pos; i < pos + len; ++i) {
      if (s[i] < '0' || s[i] > '9') return std::nullopt;
      v = v * 10 + (s[i] - '0');
    }
    return v;
  };
  auto y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2);
  if (!y || !mo || !d || !h || !mi) return std::nullopt;
  auto date = time::Date::from_ymd(*y, *mo, *d);
  auto tod = time::TimeOfDay::from_hms(*h, *mi);
  if (!date || !tod) return std::nullopt;
  return time::DateTime{*date, *tod};
}

std::string format_time_range(const time::DateTime& start, const time::DateTime& end) {
  return format_local_minute(start).value_or("") + "|" + format_local_minute(end).value_or("");
}

std::string CremationChainError::message() const {
  switch (kind) {
    case Kind::WrongTime:
      return fmt::format("{}: `{}` is no time", field, text);
    case Kind::TooLarge:
      return fmt::format("{}: at most {}", field, number);
    case Kind::NoRoundTrip:
      return "the round trip takes at least a minute";
    case Kind::WrongWeekday:
      return fmt::format("no weekday `{}`", number);
    case Kind::TooManyDocuments:
      return fmt::format("at most {} documents", kMaxCremationDocuments);
    case Kind::DocumentWithoutName:
      return "a document without a name";
    case Kind::DuplicateDocument:
      return fmt::format("the document `{}` twice", field);
    case Kind::DeadlineOnPaper:
      return fmt::format("the document `{}` is on paper and has a deadline", field);
  }
  return {};
}

namespace {

using K = CremationChainError::Kind;

std::optional<CremationChainError> check_time(std::string_view field, const std::optional<std::string>& t) {
  if (t && !clock_time(*t)) return CremationChainError{K::WrongTime, std::string(field), *t};
  return std::nullopt;
}

std::optional<CremationChainError> check_bound(std::string_view field, const std::optional<std::uint32_t>& v,
                                               std::uint32_t bound) {
  if (v && *v > bound) return CremationChainError{K::TooLarge, std::string(field), {}, bound};
  return std::nullopt;
}

}  // namespace

std::optional<CremationChainError> check_chain_settings(const CremationChainSettings& s) {
  if (s.coroner_weekday && *s.coroner_weekday > 4)
    return CremationChainError{K::WrongWeekday, {}, {}, *s.coroner_weekday};
  if (auto e = check_time("coroner_time", s.coroner_time)) return e;
  if (auto e = check_bound("registry_workdays", s.registry_workdays, kMaxRegistryWorkdays)) return e;
  if (auto e = check_time("first_departure", s.first_departure)) return e;
  if (s.round_trip_minutes && *s.round_trip_minutes == 0) return CremationChainError{K::NoRoundTrip};
  if (auto e = check_bound("round_trip_minutes", s.round_trip_minutes, kMaxRoundTripMinutes)) return e;
  return std::nullopt;
}

std::optional<CremationChainError> check_crematorium_rules(const CrematoriumRules& r) {
  if (r.documents.size() > kMaxCremationDocuments) return CremationChainError{K::TooManyDocuments};
  for (std::size_t i = 0; i < r.documents.size(); ++i) {
    const auto& d = r.documents[i];
    std::string_view name = text::trim(d.name);
    if (name.empty()) return CremationChainError{K::DocumentWithoutName};
    std::string lowered = text::to_lower(name);
    for (std::size_t j = 0; j < i; ++j)
      if (text::to_lower(text::trim(r.documents[j].name)) == lowered)
        return CremationChainError{K::DuplicateDocument, std::string(name)};
    if (d.way == CremationDocumentWay::Paper && d.deadline)
      return CremationChainError{K::DeadlineOnPaper, std::string(name)};
    if (d.deadline)
      if (auto e = check_bound("deadline.days", d.deadline->days, kMaxDeadlineDays)) return e;
  }
  if (auto e = check_time("urn_ready_from", r.urn_ready_from)) return e;
  if (auto e = check_bound("cremation_offset_workdays", r.cremation_offset_workdays, kMaxCremationOffsetWorkdays))
    return e;
  return std::nullopt;
}

}  // namespace pelora::domain
