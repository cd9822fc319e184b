#pragma once
// Dates of requests as the parties read them, and the comparison of dates
// the request code uses throughout.
#include <string>
#include <string_view>
#include <vector>

#include "support/time/date_time.hpp"

namespace pelora::workflow::requests {

// "Do 05.03.2026, 14:30": the instant in Berlin, with the German weekday.
std::string format_termin(const time::OffsetDateTime& value);

// Whether two values denote the same instant, whatever their offsets.
bool same_instant(const time::OffsetDateTime& a, const time::OffsetDateTime& b);

// One text per date text: every "{termin}" of the template replaced by the
// date text, then every "{neu}" by the replacement.
std::vector<std::string> termin_texts(std::string_view text, const std::vector<std::string>& dates,
                                      std::string_view replacement);

}  // namespace pelora::workflow::requests
