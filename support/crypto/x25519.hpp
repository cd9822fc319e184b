#pragma once

#include <array>
#include <cstdint>
#include <expected>

#include "support/crypto/error.hpp"
#include "support/crypto/secret_buffer.hpp"
#include "support/text/bytes.hpp"

namespace pelora::crypto {

// X25519 key agreement (RFC 7748). Secrets are 32 bytes, clamped by the function itself.
using X25519PublicKey = std::array<std::uint8_t, 32>;

struct X25519KeyPair {
  SecretBuffer secret;  // 32 bytes
  X25519PublicKey public_key{};
};

// A fresh key pair from the system random generator.
X25519KeyPair x25519_generate();

// The public key of a 32-byte secret; another length is invalid_length.
std::expected<X25519PublicKey, CryptoError> x25519_public_key(ByteView secret);

// The 32-byte shared secret of our secret and the peer's public key. A peer key of small order,
// whose shared secret would be all zero bytes, is non_contributory; wrong lengths invalid_length.
std::expected<SecretBuffer, CryptoError> x25519_shared(ByteView secret, ByteView peer_public);

}  // namespace pelora::crypto
