#include "support/time/iso_text.hpp"

#include <fmt/core.h>

namespace pelora::time {
namespace {

Error component_error(std::string_view component) {
  return Error{fmt::format("the '{}' component could not be parsed", component)};
}
Error literal_error() {
  return Error{"a character literal was not valid"};
}
Error trailing_error() {
  return Error{"unexpected trailing characters; the end of input was expected"};
}
Error format_error(std::string_view component) {
  return Error{fmt::format("The {} component cannot be formatted into the requested format.", component)};
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A cursor over the text; each step either takes what it expects or reports
// the component that failed.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool at_end() const { return pos_ == text_.size(); }
  char peek() const { return at_end() ? '\0' : text_[pos_]; }
  void skip() { ++pos_; }

  // Exactly `n` digits whose value lies in [min, max].
  std::expected<int, Error> number(int n, int min, int max, std::string_view component) {
    if (text_.size() - pos_ < static_cast<std::size_t>(n)) return std::unexpected(component_error(component));
    int v = 0;
    for (int i = 0; i < n; ++i) {
      const char c = text_[pos_ + i];
      if (!is_digit(c)) return std::unexpected(component_error(component));
      v = v * 10 + (c - '0');
    }
    if (v < min || v > max) return std::unexpected(component_error(component));
    pos_ += n;
    return v;
  }

  // One of the given characters (a literal such as '-' or 'T').
  std::expected<void, Error> literal(char a, char b = '\0') {
    if (at_end() || (text_[pos_] != a && (b == '\0' || text_[pos_] != b))) return std::unexpected(literal_error());
    ++pos_;
    return {};
  }

  std::expected<void, Error> end() const {
    if (!at_end()) return std::unexpected(trailing_error());
    return {};
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Year, month and day of a date text, not yet checked against the month's
// length (that check comes after the end of the text has been checked).
struct Ymd {
  int year;
  int month;
  int day;
};

// `signed_year` allows the sign of the calendar-date form.
std::expected<Ymd, Error> read_ymd(Cursor& c, bool signed_year) {
  int sign = 1;
  if (signed_year && (c.peek() == '+' || c.peek() == '-')) {
    sign = c.peek() == '-' ? -1 : 1;
    c.skip();
  }
  const auto year = c.number(4, 0, 9999, "year");
  if (!year) return std::unexpected(year.error());
  if (auto r = c.literal('-'); !r) return std::unexpected(r.error());
  const auto month = c.number(2, 1, 12, "month");
  if (!month) return std::unexpected(month.error());
  if (auto r = c.literal('-'); !r) return std::unexpected(r.error());
  const auto day = c.number(2, 1, 31, "day");
  if (!day) return std::unexpected(day.error());
  return Ymd{sign * *year, *month, *day};
}

std::expected<Date, Error> to_date(Ymd f) {
  const auto date = Date::from_ymd(f.year, f.month, f.day);
  if (!date) return std::unexpected(Error{"day was not in range"});
  return *date;
}

// Writes `v` as `width` digits with leading zeros into `out`.
void put_digits(std::string& out, std::int64_t v, int width) {
  char buf[20];
  int n = 0;
  do {
    buf[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0 || n < width);
  while (n > 0) out.push_back(buf[--n]);
}

void put_date(std::string& out, Date d) {
  if (d.year() < 0) out.push_back('-');
  put_digits(out, d.year() < 0 ? -std::int64_t{d.year()} : d.year(), 4);
  out.push_back('-');
  put_digits(out, d.month(), 2);
  out.push_back('-');
  put_digits(out, d.day(), 2);
}

}  // namespace

std::expected<Date, Error> parse_date(std::string_view text) {
  Cursor c(text);
  const auto fields = read_ymd(c, true);
  if (!fields) return std::unexpected(fields.error());
  if (auto r = c.end(); !r) return std::unexpected(r.error());
  return to_date(*fields);
}

std::expected<std::string, Error> format_date(Date d) {
  if (!d.in_text_range()) return std::unexpected(Error{"failed formatting `Date`"});
  std::string out;
  out.reserve(11);
  put_date(out, d);
  return out;
}

std::string to_string(Date d) {
  std::string out;
  if (d.in_text_range()) {
    put_date(out, d);
  } else {
    out = fmt::format("{:+}-{:02}-{:02}", d.year(), d.month(), d.day());
  }
  return out;
}

std::expected<Date, Error> date_from_ordinal(std::int64_t year, std::int64_t ordinal) {
  if (year < Date::kMinYear || year > Date::kMaxYear) {
    return std::unexpected(Error{"invalid year, expected an in-range value"});
  }
  const auto d = Date::from_ordinal(year, ordinal);
  if (!d) return std::unexpected(Error{"invalid ordinal, expected an in-range value"});
  return *d;
}

std::expected<YearMonth, Error> parse_year_month(std::string_view text) {
  Cursor c(text);
  const auto year = c.number(4, 0, 9999, "year");
  if (!year) return std::unexpected(year.error());
  if (auto r = c.literal('-'); !r) return std::unexpected(r.error());
  const auto month = c.number(2, 1, 12, "month");
  if (!month) return std::unexpected(month.error());
  if (auto r = c.end(); !r) return std::unexpected(r.error());
  return YearMonth(*year, *month);
}

std::expected<std::string, Error> format_year_month(YearMonth m) {
  if (m.year() < 0 || m.year() > 9999) return std::unexpected(Error{"failed formatting `YearMonth`"});
  std::string out;
  out.reserve(7);
  put_digits(out, m.year(), 4);
  out.push_back('-');
  put_digits(out, m.month(), 2);
  return out;
}

std::expected<OffsetDateTime, Error> parse_rfc3339(std::string_view text) {
  Cursor c(text);
  const auto fields = read_ymd(c, false);
  if (!fields) return std::unexpected(fields.error());
  if (auto r = c.literal('T', 't'); !r) return std::unexpected(r.error());
  const auto hour = c.number(2, 0, 23, "hour");
  if (!hour) return std::unexpected(hour.error());
  if (auto r = c.literal(':'); !r) return std::unexpected(r.error());
  const auto minute = c.number(2, 0, 59, "minute");
  if (!minute) return std::unexpected(minute.error());
  if (auto r = c.literal(':'); !r) return std::unexpected(r.error());
  const auto second = c.number(2, 0, 59, "second");
  if (!second) return std::unexpected(second.error());

  std::uint32_t nanos = 0;
  if (c.peek() == '.') {
    c.skip();
    if (!is_digit(c.peek())) return std::unexpected(component_error("subsecond"));
    int digits = 0;
    while (is_digit(c.peek())) {
      if (digits < 9) {
        nanos = nanos * 10 + static_cast<std::uint32_t>(c.peek() - '0');
        ++digits;
      }
      c.skip();
    }
    for (; digits < 9; ++digits) nanos *= 10;
  }

  UtcOffset offset;
  if (c.peek() == 'Z' || c.peek() == 'z') {
    c.skip();
  } else if (c.peek() == '+' || c.peek() == '-') {
    const int sign = c.peek() == '-' ? -1 : 1;
    c.skip();
    const auto oh = c.number(2, 0, 23, "offset hour");
    if (!oh) return std::unexpected(oh.error());
    if (auto r = c.literal(':'); !r) return std::unexpected(r.error());
    const auto om = c.number(2, 0, 59, "offset minute");
    if (!om) return std::unexpected(om.error());
    offset = *UtcOffset::from_seconds(sign * (*oh * 3600 + *om * 60));
  } else {
    return std::unexpected(component_error("offset hour"));
  }
  if (auto r = c.end(); !r) return std::unexpected(r.error());
  const auto date = to_date(*fields);
  if (!date) return std::unexpected(date.error());
  return OffsetDateTime{{*date, TimeOfDay(*hour, *minute, *second, nanos)}, offset};
}

std::expected<std::string, Error> format_rfc3339(const OffsetDateTime& t) {
  const Date d = t.local.date;
  if (d.year() < 0 || d.year() > 9999) return std::unexpected(format_error("year"));
  if (t.offset.abs_hours() > 23) return std::unexpected(format_error("offset_hour"));
  if (t.offset.abs_seconds() != 0) return std::unexpected(format_error("offset_second"));
  std::string out;
  out.reserve(35);
  put_date(out, d);
  out.push_back('T');
  put_digits(out, t.local.time.hour(), 2);
  out.push_back(':');
  put_digits(out, t.local.time.minute(), 2);
  out.push_back(':');
  put_digits(out, t.local.time.second(), 2);
  if (std::uint32_t ns = t.local.time.nanosecond(); ns != 0) {
    int width = 9;
    while (ns % 10 == 0) {
      ns /= 10;
      --width;
    }
    out.push_back('.');
    put_digits(out, ns, width);
  }
  if (t.offset.is_utc()) {
    out.push_back('Z');
  } else {
    out.push_back(t.offset.is_negative() ? '-' : '+');
    put_digits(out, t.offset.abs_hours(), 2);
    out.push_back(':');
    put_digits(out, t.offset.abs_minutes(), 2);
  }
  return out;
}

std::expected<std::string, Error> format_rfc3339_utc(const OffsetDateTime& t) {
  return format_rfc3339(t.to_utc());
}

std::expected<std::string, Error> format_rfc3339(Instant t) {
  return format_rfc3339(OffsetDateTime::from_instant(t));
}

std::optional<TimeOfDay> parse_clock_time(std::string_view text) {
  if (text.size() != 5) return std::nullopt;
  Cursor c(text);
  const auto hour = c.number(2, 0, 23, "hour");
  if (!hour || !c.literal(':')) return std::nullopt;
  const auto minute = c.number(2, 0, 59, "minute");
  if (!minute) return std::nullopt;
  return TimeOfDay(*hour, *minute);
}

}  // namespace pelora::time
