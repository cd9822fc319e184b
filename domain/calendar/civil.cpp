#include "domain/calendar/civil.hpp"

#include "support/time/iso_text.hpp"

namespace pelora::domain {

namespace {
bool digits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}
int number(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}
}  // namespace

std::optional<Date> parse_iso_date(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  if (!digits(t.substr(0, 4)) || !digits(t.substr(5, 2)) || !digits(t.substr(8, 2))) return std::nullopt;
  return Date::from_ymd(number(t.substr(0, 4)), number(t.substr(5, 2)), number(t.substr(8, 2)));
}

std::string iso_date_text(Date d) { return time::to_string(d); }

}  // namespace pelora::domain
