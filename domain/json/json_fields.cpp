#include "domain/json/json_fields.hpp"

#include "support/time/iso_text.hpp"

namespace pelora::domain {

bool parse_date_text(const std::string& text, time::Date& out, std::string& message) {
  auto d = time::parse_date(text);
  if (!d) {
    message = d.error().message;
    return false;
  }
  out = *d;
  return true;
}

std::string date_text(const time::Date& d) { return time::to_string(d); }

}  // namespace pelora::domain
