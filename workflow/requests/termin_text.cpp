#include "workflow/requests/termin_text.hpp"

#include "support/time/berlin.hpp"
#include "support/time/german.hpp"

namespace pelora::workflow::requests {
namespace {

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::string format_termin(const time::OffsetDateTime& value) {
  return time::german_weekday_date_time(time::to_berlin(value).local);
}

bool same_instant(const time::OffsetDateTime& a, const time::OffsetDateTime& b) {
  return a == b;
}

std::vector<std::string> termin_texts(std::string_view text, const std::vector<std::string>& dates,
                                      std::string_view replacement) {
  std::vector<std::string> out;
  out.reserve(dates.size());
  for (const std::string& date : dates)
    out.push_back(replace_all(replace_all(std::string(text), "{termin}", date), "{neu}", replacement));
  return out;
}

}  // namespace pelora::workflow::requests
