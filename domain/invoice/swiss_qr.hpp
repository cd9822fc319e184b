#pragma once
// The account and reference fields of the Swiss QR bill.
#include <string>
#include <string_view>

namespace pelora::domain {

// Every White_Space character removed, upper-cased.
std::string compact_upper(std::string_view text);
// A valid IBAN of Switzerland or Liechtenstein (21 characters).
bool is_swiss_iban(std::string_view text);
// A Swiss IBAN whose institution id lies from 30000 to 31999.
bool is_qr_iban(std::string_view text);
// The compact form in print groups: a 27-character QR reference as 2 + 5×5,
// anything else in groups of 4.
std::string group_reference(std::string_view text);

}  // namespace pelora::domain
