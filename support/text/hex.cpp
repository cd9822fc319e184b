#include "support/text/hex.hpp"

namespace pelora::text {
namespace {

constexpr char kDigits[] = "0123456789abcdef";

int digit_value(char c, HexCase accepted) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (accepted == HexCase::any && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string to_hex(ByteView bytes) {
  std::string out(bytes.size() * 2, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 0x0f];
  }
  return out;
}

std::expected<std::size_t, DecodeError> from_hex_into(std::string_view text, std::span<std::uint8_t> out,
                                                      HexCase accepted) {
  if (text.size() % 2 != 0) return std::unexpected(DecodeError::invalid_length);
  const std::size_t n = text.size() / 2;
  if (out.size() < n) return std::unexpected(DecodeError::output_too_small);
  for (std::size_t i = 0; i < n; ++i) {
    const int hi = digit_value(text[2 * i], accepted);
    const int lo = digit_value(text[2 * i + 1], accepted);
    if (hi < 0 || lo < 0) return std::unexpected(DecodeError::invalid_character);
    out[i] = static_cast<std::uint8_t>(hi << 4 | lo);
  }
  return n;
}

std::expected<Bytes, DecodeError> from_hex(std::string_view text, HexCase accepted) {
  Bytes out(text.size() / 2);
  auto n = from_hex_into(text, out, accepted);
  if (!n) return std::unexpected(n.error());
  return out;
}

bool is_hex(std::string_view text, HexCase accepted) {
  for (char c : text) {
    if (digit_value(c, accepted) < 0) return false;
  }
  return true;
}

std::string_view message(DecodeError error) {
  switch (error) {
    case DecodeError::invalid_character:
      return "invalid character";
    case DecodeError::invalid_length:
      return "invalid length";
    case DecodeError::invalid_padding:
      return "invalid padding";
    case DecodeError::non_canonical:
      return "non-zero trailing bits";
    case DecodeError::output_too_small:
      return "output buffer too small";
  }
  return "unknown decode error";
}

}  // namespace pelora::text
