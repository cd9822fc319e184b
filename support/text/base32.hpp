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

// Base32 with the RFC 4648 alphabet (A-Z, 2-7), upper case, without padding: the form of
// one-time-code secrets.
std::string to_base32(ByteView bytes);

constexpr std::size_t base32_max_decoded_size(std::size_t text_size) {
  return text_size * 5 / 8;
}

// Strict decoding: upper-case alphabet only, no "=" and no white space, a length that some byte
// string encodes to (not 1, 3 or 6 modulo 8), and zero unused bits in the last character.
std::expected<std::size_t, DecodeError> from_base32_into(std::string_view text, std::span<std::uint8_t> out);
std::expected<Bytes, DecodeError> from_base32(std::string_view text);

}  // namespace pelora::text
