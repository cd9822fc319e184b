#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>

#include "support/crypto/error.hpp"
#include "support/crypto/secret_buffer.hpp"
#include "support/text/bytes.hpp"

namespace pelora::crypto {

// Argon2id, version 0x13 (RFC 9106).
struct Argon2Params {
  std::uint32_t m_cost_kib = 65536;  // memory in KiB
  std::uint32_t t_cost = 3;          // passes
  std::uint32_t lanes = 1;           // parallelism
};

struct Argon2Input {
  ByteView password;
  ByteView salt;
  ByteView secret;           // the optional secret value K (a device secret); empty for none
  ByteView associated_data;  // the optional associated data X; empty for none
};

// The derived key of out_len bytes, or refused when Argon2 does not take the input (a salt shorter
// than 8 bytes, too little memory for the lanes, zero passes and the like).
std::expected<SecretBuffer, CryptoError> argon2id(const Argon2Input& input, const Argon2Params& params,
                                                  std::size_t out_len = 32);

}  // namespace pelora::crypto
