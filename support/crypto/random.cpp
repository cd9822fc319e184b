#include "support/crypto/random.hpp"

#include <sodium.h>

#include <cstdio>
#include <cstdlib>

#include "support/crypto/error.hpp"

namespace pelora::crypto {

void ensure_initialised() {
  static const bool ready = [] {
    if (sodium_init() < 0) {
      std::fputs("fatal: the cryptographic library could not be initialised\n", stderr);
      std::abort();
    }
    return true;
  }();
  (void)ready;
}

void random_fill(std::span<std::uint8_t> out) {
  ensure_initialised();
  if (!out.empty()) randombytes_buf(out.data(), out.size());
}

Bytes random_bytes(std::size_t n) {
  Bytes out(n);
  random_fill(out);
  return out;
}

SecretBuffer random_secret(std::size_t n) {
  SecretBuffer out(n);
  random_fill(out.span());
  return out;
}

std::string_view message(CryptoError error) {
  switch (error) {
    case CryptoError::invalid_length:
      return "invalid key, nonce or output length";
    case CryptoError::open_failed:
      return "authentication failed";
    case CryptoError::non_contributory:
      return "key agreement gave an all-zero shared secret";
    case CryptoError::refused:
      return "parameters refused";
    case CryptoError::backend:
      return "cryptographic library failure";
  }
  return "unknown crypto error";
}

}  // namespace pelora::crypto
