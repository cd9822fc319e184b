#pragma once

#include <array>
#include <cstdint>
#include <expected>

#include "support/crypto/error.hpp"
#include "support/text/bytes.hpp"

namespace pelora::crypto {

// Ed25519 signatures (RFC 8032), as used to check signed update packages.
using Ed25519PublicKey = std::array<std::uint8_t, 32>;
using Ed25519Signature = std::array<std::uint8_t, 64>;

// The public key of a 32-byte seed (the RFC's private key).
std::expected<Ed25519PublicKey, CryptoError> ed25519_public_key(ByteView seed);
std::expected<Ed25519Signature, CryptoError> ed25519_sign(ByteView seed, ByteView message);
// False for a wrong signature, key or message, and for inputs of the wrong length.
bool ed25519_verify(ByteView public_key, ByteView message, ByteView signature);

}  // namespace pelora::crypto
