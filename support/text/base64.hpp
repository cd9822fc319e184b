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

// Standard base64 (RFC 4648 alphabet with "+" and "/", "=" padding).
std::string to_base64(ByteView bytes);

// The largest number of bytes a text of this length can decode to.
constexpr std::size_t base64_max_decoded_size(std::size_t text_size) {
  return text_size / 4 * 3;
}

// Strict decoding: the length is a multiple of four, padding is present where needed and only at the
// end, no white space or other characters, and the unused bits of the last character are zero (so
// every byte string has exactly one accepted text). Returns the number of bytes written to out.
std::expected<std::size_t, DecodeError> from_base64_into(std::string_view text, std::span<std::uint8_t> out);
std::expected<Bytes, DecodeError> from_base64(std::string_view text);

}  // namespace pelora::text
