#include "support/text/base32.hpp"

namespace pelora::text {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

int value_of(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= '2' && c <= '7') return c - '2' + 26;
  return -1;
}

}  // namespace

std::string to_base32(ByteView bytes) {
  std::string out;
  out.reserve((bytes.size() * 8 + 4) / 5);
  std::uint32_t acc = 0;
  int bits = 0;
  for (std::uint8_t b : bytes) {
    acc = (acc << 8 | b) & 0xfff;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      out += kAlphabet[acc >> bits & 31];
    }
  }
  if (bits > 0) out += kAlphabet[acc << (5 - bits) & 31];
  return out;
}

std::expected<std::size_t, DecodeError> from_base32_into(std::string_view text, std::span<std::uint8_t> out) {
  const std::size_t rest = text.size() % 8;
  if (rest == 1 || rest == 3 || rest == 6) return std::unexpected(DecodeError::invalid_length);
  const std::size_t n = base32_max_decoded_size(text.size());
  if (out.size() < n) return std::unexpected(DecodeError::output_too_small);
  std::uint32_t acc = 0;
  int bits = 0;
  std::size_t o = 0;
  for (char c : text) {
    const int v = value_of(c);
    if (v < 0) return std::unexpected(c == '=' ? DecodeError::invalid_padding : DecodeError::invalid_character);
    acc = (acc << 5 | static_cast<std::uint32_t>(v)) & 0xfff;
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      out[o++] = static_cast<std::uint8_t>(acc >> bits);
    }
  }
  if ((acc & ((1u << bits) - 1)) != 0) return std::unexpected(DecodeError::non_canonical);
  return o;
}

std::expected<Bytes, DecodeError> from_base32(std::string_view text) {
  Bytes out(base32_max_decoded_size(text.size()));
  auto n = from_base32_into(text, out);
  if (!n) return std::unexpected(n.error());
  out.resize(*n);
  return out;
}

}  // namespace pelora::text
