#pragma once

#include <string_view>

namespace pelora::crypto {

// Why a cryptographic operation gave no result. The texts are for logs, never for users.
enum class CryptoError {
  invalid_length,    // a key, nonce or output length the primitive does not take
  open_failed,       // authentication failed: wrong key, wrong associated data or altered bytes
  non_contributory,  // a key agreement whose shared secret is all zero bytes
  refused,           // the primitive refused its parameters (for example Argon2 costs)
  backend,           // the underlying library reported an internal failure
};

std::string_view message(CryptoError error);

}  // namespace pelora::crypto
