// Reads arbitrary bytes as the free texts the domain rules parse: address
// blocks, invoice number patterns, Leitweg-IDs, IBANs, QR references, place
// names, free-day texts and local minute texts. Nothing may crash, and what
// reads must write back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "domain/calendar/work_calendar.hpp"
#include "domain/country/address.hpp"
#include "domain/cremation/chain_rules.hpp"
#include "domain/invoice/leitweg.hpp"
#include "domain/invoice/number_pattern.hpp"
#include "domain/invoice/swiss_qr.hpp"
#include "domain/places/map_category.hpp"

using namespace pelora::domain;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A block with a line has a street or a postcode; one without has nothing.
  auto parsed = address::parse_block(text);
  const bool has_parts = !parsed.street.empty() || !parsed.postcode.empty();
  if (address::is_abroad(text).has_value() != has_parts) std::abort();
  if (auto p = NumberPattern::parse(text)) {
    auto number = p->render(2025, 42);
    if (number.find("42") == std::string::npos) std::abort();
  }
  (void)validate_leitweg_id(text);
  (void)iban_valid(text);
  (void)is_qr_iban(text);
  (void)group_reference(text);
  (void)place_key(text);
  if (auto d = DaySpec::parse(text))
    if (d->to_text() != text) std::abort();
  if (auto t = parse_local_minute(text))
    if (format_local_minute(*t).value_or("") != text) std::abort();
  return 0;
}
