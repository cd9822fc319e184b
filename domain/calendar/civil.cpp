#include "domain/calendar/civil.hpp"

#include <fmt/format.h>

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
  Date d = make_date(number(t.substr(0, 4)), static_cast<unsigned>(number(t.substr(5, 2))),
                     static_cast<unsigned>(number(t.substr(8, 2))));
  if (!d.ok()) return std::nullopt;
  return d;
}

std::string iso_date_text(Date d) {
  int y = static_cast<int>(d.year());
  return fmt::format("{}{:04}-{:02}-{:02}", y < 0 ? "-" : "", y < 0 ? -y : y, static_cast<unsigned>(d.month()),
                     static_cast<unsigned>(d.day()));
}

}  // namespace pelora::domain
