#pragma once
// Check digits after ISO 7064 MOD 97-10: the Leitweg-ID of German public
// authorities and the IBAN of a bank account.
#include <optional>
#include <string>
#include <string_view>

#include "domain/unicode/text.hpp"

namespace pelora::domain {

// "Leitweg-ID: Prüfziffer stimmt nicht" when the text has the shape of a
// Leitweg-ID (coarse-fine-check) but its check digits are wrong; nothing for
// a right ID and for any text of another shape.
std::optional<std::string> validate_leitweg_id(std::string_view text);

// True for an IBAN whose MOD 97-10 check holds (white space and case ignored).
bool iban_valid(std::string_view text);

// The text without any Unicode White_Space character, wherever it stands.
inline std::string strip_whitespace(std::string_view s) { return text::strip_whitespace(s); }

// The MOD 97-10 remainder of digits and ASCII letters (letters count as 10-35).
// Other characters are skipped.
unsigned mod97_remainder(std::string_view chars);

}  // namespace pelora::domain
