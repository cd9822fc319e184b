#include "support/crypto/aead.hpp"

#include <sodium.h>

#include "support/crypto/random.hpp"

namespace pelora::crypto {

static_assert(kAeadKeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(kAeadNonceSize == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(kAeadTagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);

std::expected<Bytes, CryptoError> aead_seal(ByteView key, ByteView nonce, ByteView plaintext,
                                            ByteView associated_data) {
  ensure_initialised();
  if (key.size() != kAeadKeySize || nonce.size() != kAeadNonceSize) {
    return std::unexpected(CryptoError::invalid_length);
  }
  Bytes out(plaintext.size() + kAeadTagSize);
  unsigned long long out_len = 0;
  if (crypto_aead_xchacha20poly1305_ietf_encrypt(out.data(), &out_len, plaintext.data(), plaintext.size(),
                                                 associated_data.data(), associated_data.size(), nullptr, nonce.data(),
                                                 key.data()) != 0 ||
      out_len != out.size()) {
    return std::unexpected(CryptoError::backend);
  }
  return out;
}

std::expected<SecretBuffer, CryptoError> aead_open(ByteView key, ByteView nonce, ByteView sealed,
                                                   ByteView associated_data) {
  ensure_initialised();
  if (key.size() != kAeadKeySize || nonce.size() != kAeadNonceSize) {
    return std::unexpected(CryptoError::invalid_length);
  }
  if (sealed.size() < kAeadTagSize) return std::unexpected(CryptoError::open_failed);
  SecretBuffer out(sealed.size() - kAeadTagSize);
  unsigned long long out_len = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(out.data(), &out_len, nullptr, sealed.data(), sealed.size(),
                                                 associated_data.data(), associated_data.size(), nonce.data(),
                                                 key.data()) != 0 ||
      out_len != out.size()) {
    return std::unexpected(CryptoError::open_failed);
  }
  return out;
}

}  // namespace pelora::crypto
