#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "support/crypto/secret_buffer.hpp"
#include "support/text/bytes.hpp"

namespace pelora::crypto {

// Fills the bytes from the operating system's secure random-number generator. A generator that
// cannot be used stops the program: nothing may be keyed with predictable bytes.
void random_fill(std::span<std::uint8_t> out);
Bytes random_bytes(std::size_t n);
SecretBuffer random_secret(std::size_t n);

// Makes sure the cryptographic library is initialised; every wrapper calls it, callers need not.
void ensure_initialised();

}  // namespace pelora::crypto
