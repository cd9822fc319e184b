// Reads arbitrary bytes as RFC 3339, date and month texts; whatever reads
// must write back to a text that reads to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/time/iso_text.hpp"

using namespace pelora::time;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto t = parse_rfc3339(text)) {
    const auto written = format_rfc3339(*t);
    if (!written) std::abort();
    const auto again = parse_rfc3339(*written);
    if (!again || !identical(*again, *t)) std::abort();
    const auto utc = format_rfc3339_utc(*t);
    if (utc && (!parse_rfc3339(*utc) || *parse_rfc3339(*utc) != *t)) std::abort();
  }
  if (const auto d = parse_date(text)) {
    const auto written = format_date(*d);
    if (!written || parse_date(*written) != *d) std::abort();
  }
  if (const auto m = parse_year_month(text)) {
    const auto written = format_year_month(*m);
    if (!written || parse_year_month(*written) != *m) std::abort();
  }
  return 0;
}
