#pragma once

#include <cstddef>
#include <expected>

#include "support/crypto/error.hpp"
#include "support/crypto/secret_buffer.hpp"
#include "support/text/bytes.hpp"

namespace pelora::crypto {

// XChaCha20-Poly1305: ChaCha20-Poly1305 (RFC 8439) with a 24-byte nonce, large enough to be drawn
// at random for every message.
inline constexpr std::size_t kAeadKeySize = 32;
inline constexpr std::size_t kAeadNonceSize = 24;
inline constexpr std::size_t kAeadTagSize = 16;

// The ciphertext followed by its 16-byte tag. A key or nonce of another length is invalid_length.
std::expected<Bytes, CryptoError> aead_seal(ByteView key, ByteView nonce, ByteView plaintext, ByteView associated_data);

// The plaintext, or open_failed for a wrong key, nonce or associated data, altered or short input.
std::expected<SecretBuffer, CryptoError> aead_open(ByteView key, ByteView nonce, ByteView sealed,
                                                   ByteView associated_data);

}  // namespace pelora::crypto
