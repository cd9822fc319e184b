#include "support/time/time_json.hpp"

#include <fmt/format.h>

#include "support/time/iso_text.hpp"

namespace pelora::json {
namespace {

constexpr std::string_view kDateExpected = "a `Date`";
constexpr std::string_view kDateTimeExpected = "an RFC3339-formatted `OffsetDateTime`";

template <class T, class Parse>
bool read_text(TextReader& r, T& out, Parse parse, std::string_view expected) {
  if (r.peek() != '"') return r.invalid_type(expected);
  std::string_view s;
  if (!r.string(s)) return false;
  auto parsed = parse(s);
  if (!parsed) return r.fail_here(parsed.error().message);
  out = *parsed;
  return true;
}

template <class T, class Parse>
bool read_tree(const Value& v, T& out, TreeReader& t, Parse parse, std::string_view expected) {
  if (!v.is_string()) return t.invalid_type(v, expected);
  auto parsed = parse(v.as_string());
  if (!parsed) return t.fail(parsed.error().message);
  out = *parsed;
  return true;
}

// The array form of a date, [year, day of year]: the part after both numbers
// were read, shared by the text and the tree reader. Empty when it is a date.
std::optional<std::string> ordinal_date(std::int64_t year, std::int64_t day, time::Date& out) {
  if (year < time::Date::kMinYear || year > time::Date::kMaxYear)
    return msg::invalid_value(fmt::format("year `{}`", year), "an in-range value");
  auto date = time::Date::from_ordinal(year, day);
  if (!date) return msg::invalid_value(fmt::format("day of year `{}`", day), "an in-range value");
  out = *date;
  return std::nullopt;
}

constexpr std::string_view kExpectedYear = "expected year";
constexpr std::string_view kExpectedDay = "expected day of year";

bool read_ordinal_text(TextReader& r, time::Date& out) {
  if (!r.enter()) return false;
  r.bump();
  bool first = true;
  std::int64_t parts[2] = {0, 0};
  for (std::int64_t& part : parts) {
    const int k = r.next_element(first);
    if (k < 0) return false;
    if (k == 0) return r.fail_at_peek(&part == parts ? kExpectedYear : kExpectedDay);
    if (!Codec<std::int64_t>::read(r, part)) return false;
  }
  if (!r.end_array()) return false;
  r.leave();
  if (auto e = ordinal_date(parts[0], parts[1], out)) return r.fail_here(std::move(*e));
  return true;
}

bool read_ordinal_tree(const Value& v, time::Date& out, TreeReader& t) {
  const Array& a = v.as_array();
  if (a.empty()) return t.fail(std::string(kExpectedYear));
  if (a.size() == 1) return t.fail(std::string(kExpectedDay));
  if (a.size() > 2) return t.fail(std::string(msg::trailing_characters));
  std::int64_t year = 0, day = 0;
  if (!Codec<std::int64_t>::read(a[0], year, t) || !Codec<std::int64_t>::read(a[1], day, t)) return false;
  if (auto e = ordinal_date(year, day, out)) return t.fail(std::move(*e));
  return true;
}

}  // namespace

bool Codec<time::Date>::read(TextReader& r, time::Date& out) {
  if (r.peek() == '[') return read_ordinal_text(r, out);
  return read_text(r, out, time::parse_date, kDateExpected);
}
bool Codec<time::Date>::read(const Value& v, time::Date& out, TreeReader& t) {
  if (v.is_array()) return read_ordinal_tree(v, out, t);
  return read_tree(v, out, t, time::parse_date, kDateExpected);
}
void Codec<time::Date>::write(Writer& w, const time::Date& d) {
  w.string(time::to_string(d));
}

bool Codec<time::OffsetDateTime>::read(TextReader& r, time::OffsetDateTime& out) {
  return read_text(r, out, time::parse_rfc3339, kDateTimeExpected);
}
bool Codec<time::OffsetDateTime>::read(const Value& v, time::OffsetDateTime& out, TreeReader& t) {
  return read_tree(v, out, t, time::parse_rfc3339, kDateTimeExpected);
}
void Codec<time::OffsetDateTime>::write(Writer& w, const time::OffsetDateTime& d) {
  auto text = time::format_rfc3339(d);
  if (!text) text = time::format_rfc3339_utc(d);
  if (text) {
    w.string(*text);
  } else {
    w.null();
  }
}

}  // namespace pelora::json
