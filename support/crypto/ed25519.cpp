#include "support/crypto/ed25519.hpp"

#include <sodium.h>

#include "support/crypto/random.hpp"
#include "support/crypto/secret_buffer.hpp"

namespace pelora::crypto {
namespace {

// libsodium's 64-byte secret key (seed followed by public key), wiped on release.
std::expected<SecretBuffer, CryptoError> expand(ByteView seed, Ed25519PublicKey& public_key) {
  ensure_initialised();
  if (seed.size() != crypto_sign_SEEDBYTES) return std::unexpected(CryptoError::invalid_length);
  SecretBuffer sk(crypto_sign_SECRETKEYBYTES);
  if (crypto_sign_seed_keypair(public_key.data(), sk.data(), seed.data()) != 0) {
    return std::unexpected(CryptoError::backend);
  }
  return sk;
}

}  // namespace

std::expected<Ed25519PublicKey, CryptoError> ed25519_public_key(ByteView seed) {
  Ed25519PublicKey pk{};
  auto sk = expand(seed, pk);
  if (!sk) return std::unexpected(sk.error());
  return pk;
}

std::expected<Ed25519Signature, CryptoError> ed25519_sign(ByteView seed, ByteView message) {
  Ed25519PublicKey pk{};
  auto sk = expand(seed, pk);
  if (!sk) return std::unexpected(sk.error());
  Ed25519Signature sig{};
  if (crypto_sign_detached(sig.data(), nullptr, message.data(), message.size(), sk->data()) != 0) {
    return std::unexpected(CryptoError::backend);
  }
  return sig;
}

bool ed25519_verify(ByteView public_key, ByteView message, ByteView signature) {
  ensure_initialised();
  if (public_key.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES) return false;
  return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), public_key.data()) == 0;
}

}  // namespace pelora::crypto
