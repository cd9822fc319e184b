#pragma once

#include <optional>
#include <string_view>

namespace pelora::crypto {

// Runs a small known-answer test of every primitive (SHA-256, SHA-1, HMAC-SHA1, HKDF-SHA256, X25519,
// XChaCha20-Poly1305, Ed25519, Argon2id). Returns the name of the first primitive whose answer was
// wrong, or nothing when all agree. Meant for start-up: it takes a few milliseconds.
std::optional<std::string_view> self_test();

}  // namespace pelora::crypto
