#include "support/crypto/x25519.hpp"

#include <sodium.h>

#include "support/crypto/random.hpp"

namespace pelora::crypto {

X25519KeyPair x25519_generate() {
  X25519KeyPair pair{random_secret(crypto_scalarmult_SCALARBYTES), {}};
  pair.public_key = x25519_public_key(pair.secret.view()).value();
  return pair;
}

std::expected<X25519PublicKey, CryptoError> x25519_public_key(ByteView secret) {
  ensure_initialised();
  if (secret.size() != crypto_scalarmult_SCALARBYTES) return std::unexpected(CryptoError::invalid_length);
  X25519PublicKey out{};
  if (crypto_scalarmult_base(out.data(), secret.data()) != 0) return std::unexpected(CryptoError::backend);
  return out;
}

std::expected<SecretBuffer, CryptoError> x25519_shared(ByteView secret, ByteView peer_public) {
  ensure_initialised();
  if (secret.size() != crypto_scalarmult_SCALARBYTES || peer_public.size() != crypto_scalarmult_BYTES) {
    return std::unexpected(CryptoError::invalid_length);
  }
  SecretBuffer shared(crypto_scalarmult_BYTES);
  // libsodium refuses (and reports) an all-zero result.
  if (crypto_scalarmult(shared.data(), secret.data(), peer_public.data()) != 0 ||
      sodium_is_zero(shared.data(), shared.size()) == 1) {
    return std::unexpected(CryptoError::non_contributory);
  }
  return shared;
}

}  // namespace pelora::crypto
