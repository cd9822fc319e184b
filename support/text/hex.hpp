#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "support/text/bytes.hpp"
#include "support/text/decode_error.hpp"

namespace pelora::text {

// Lower-case hexadecimal, two digits per byte, most significant digit first.
std::string to_hex(ByteView bytes);

// Which digits a reader takes. Stored keys, nonces and digests are read strictly: lower case only.
enum class HexCase { lower, any };

// Decodes into out (exactly size / 2 bytes are written); returns the number of bytes written.
// An odd length, a character that is not a digit of the accepted case, or a too small out fails.
std::expected<std::size_t, DecodeError> from_hex_into(std::string_view text, std::span<std::uint8_t> out,
                                                      HexCase accepted = HexCase::lower);
std::expected<Bytes, DecodeError> from_hex(std::string_view text, HexCase accepted = HexCase::lower);

// Whether every character is a hexadecimal digit of the accepted case (the empty text is).
bool is_hex(std::string_view text, HexCase accepted = HexCase::lower);

}  // namespace pelora::text
