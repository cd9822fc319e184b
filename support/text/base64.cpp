#include "support/text/base64.hpp"

#include <array>

namespace pelora::text {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> kValues = [] {
  std::array<std::int8_t, 256> v{};
  v.fill(-1);
  for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return v;
}();

}  // namespace

std::string to_base64(ByteView bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 1) {
    const std::uint32_t v = bytes[i] << 16;
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t v = bytes[i] << 16 | bytes[i + 1] << 8;
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += '=';
  }
  return out;
}

std::expected<std::size_t, DecodeError> from_base64_into(std::string_view text, std::span<std::uint8_t> out) {
  if (text.size() % 4 != 0) return std::unexpected(DecodeError::invalid_length);
  std::size_t pad = 0;
  if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
  const std::size_t n = text.size() / 4 * 3 - pad;
  if (out.size() < n) return std::unexpected(DecodeError::output_too_small);
  const std::size_t body = text.size() - pad;
  std::size_t o = 0;
  std::uint32_t acc = 0;
  for (std::size_t i = 0; i < body; ++i) {
    const char c = text[i];
    const int v = kValues[static_cast<unsigned char>(c)];
    if (v < 0) return std::unexpected(c == '=' ? DecodeError::invalid_padding : DecodeError::invalid_character);
    acc = acc << 6 | static_cast<std::uint32_t>(v);
    if (i % 4 == 3) {
      out[o++] = static_cast<std::uint8_t>(acc >> 16);
      out[o++] = static_cast<std::uint8_t>(acc >> 8);
      out[o++] = static_cast<std::uint8_t>(acc);
      acc = 0;
    }
  }
  if (pad == 2) {  // two characters carry one byte and four unused bits
    if ((acc & 0x0f) != 0) return std::unexpected(DecodeError::non_canonical);
    out[o++] = static_cast<std::uint8_t>(acc >> 4);
  } else if (pad == 1) {  // three characters carry two bytes and two unused bits
    if ((acc & 0x03) != 0) return std::unexpected(DecodeError::non_canonical);
    out[o++] = static_cast<std::uint8_t>(acc >> 10);
    out[o++] = static_cast<std::uint8_t>(acc >> 2);
  }
  return o;
}

std::expected<Bytes, DecodeError> from_base64(std::string_view text) {
  Bytes out(base64_max_decoded_size(text.size()));
  auto n = from_base64_into(text, out);
  if (!n) return std::unexpected(n.error());
  out.resize(*n);
  return out;
}

}  // namespace pelora::text
