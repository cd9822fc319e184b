#pragma once

#include <string_view>

namespace pelora::text {

// Why a text did not decode. The texts are for logs, never for users.
enum class DecodeError {
  invalid_character,  // a character outside the alphabet (or of the wrong case)
  invalid_length,     // a length no valid encoding has
  invalid_padding,    // padding missing, misplaced or present where none is allowed
  non_canonical,      // unused trailing bits that are not zero
  output_too_small,   // the caller's buffer cannot hold the decoded bytes
};

std::string_view message(DecodeError error);

}  // namespace pelora::text
