#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <string_view>

#include "support/crypto/error.hpp"
#include "support/crypto/secret_buffer.hpp"
#include "support/text/bytes.hpp"

namespace pelora::crypto {

using Sha256Digest = std::array<std::uint8_t, 32>;
using Sha1Digest = std::array<std::uint8_t, 20>;

Sha256Digest sha256(ByteView data);
inline Sha256Digest sha256(std::string_view text) {
  return sha256(as_bytes(text));
}
Sha1Digest sha1(ByteView data);

// SHA-256 over data that arrives in pieces (files, streams).
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(Sha256&&) noexcept;
  Sha256& operator=(Sha256&&) noexcept;
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  Sha256& update(ByteView data);
  Sha256& update(std::string_view text) { return update(as_bytes(text)); }
  // The digest of everything given so far; the hasher then starts anew.
  Sha256Digest finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

Sha1Digest hmac_sha1(ByteView key, ByteView data);
Sha256Digest hmac_sha256(ByteView key, ByteView data);

// HKDF with SHA-256 (extract and expand). An empty salt stands for 32 zero bytes. At most
// 255 × 32 bytes of output.
std::expected<SecretBuffer, CryptoError> hkdf_sha256(ByteView salt, ByteView ikm, ByteView info, std::size_t length);

}  // namespace pelora::crypto
