#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pelora {

// Owned bytes and a read-only view of bytes, the currency of the crypto, encoding and file helpers.
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text (its UTF-8 form), without copying.
inline ByteView as_bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The bytes viewed as text, without copying.
inline std::string_view as_text(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes to_bytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

}  // namespace pelora
