#include "support/crypto/self_test.hpp"

#include <string>

#include "support/crypto/aead.hpp"
#include "support/crypto/argon2.hpp"
#include "support/crypto/ed25519.hpp"
#include "support/crypto/hash.hpp"
#include "support/crypto/x25519.hpp"
#include "support/text/hex.hpp"

namespace pelora::crypto {
namespace {

Bytes hex(std::string_view text) {
  return text::from_hex(text).value_or(Bytes{});
}
bool is(ByteView bytes, std::string_view expected_hex) {
  return text::to_hex(bytes) == expected_hex;
}

bool sha256_ok() {
  return is(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

bool sha1_ok() {
  return is(sha1(as_bytes("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

bool hmac_sha1_ok() {
  return is(hmac_sha1(as_bytes("Jefe"), as_bytes("what do ya want for nothing?")),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

bool hkdf_ok() {  // RFC 5869, test case 1
  const auto okm = hkdf_sha256(hex("000102030405060708090a0b0c"), hex("0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b"),
                               hex("f0f1f2f3f4f5f6f7f8f9"), 42);
  return okm && is(okm->view(), "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865");
}

bool x25519_ok() {  // RFC 7748, section 6.1
  const Bytes alice = hex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
  const Bytes bob_public = hex("de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
  const auto pub = x25519_public_key(alice);
  const auto shared = x25519_shared(alice, bob_public);
  return pub && is(*pub, "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a") && shared &&
         is(shared->view(), "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742");
}

bool aead_ok() {
  // A fixed key, nonce and message; sealing must open again, and only under the same data.
  const Bytes key = hex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f");
  const Bytes nonce = hex("404142434445464748494a4b4c4d4e4f5051525354555657");
  const Bytes ad = hex("50515253c0c1c2c3c4c5c6c7");
  const auto sealed = aead_seal(key, nonce, as_bytes("Ladies and Gentlemen"), ad);
  if (!sealed || !is(std::span(*sealed).first(4), "bd6d179d")) return false;
  const auto opened = aead_open(key, nonce, *sealed, ad);
  return opened && opened->text() == "Ladies and Gentlemen" && !aead_open(key, nonce, *sealed, {}).has_value();
}

bool ed25519_ok() {  // RFC 8032, test 1
  const Bytes seed = hex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
  const auto pub = ed25519_public_key(seed);
  const auto sig = ed25519_sign(seed, {});
  return pub && sig && is(*pub, "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a") &&
         is(*sig,
            "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f059"
            "5"
            "bbe24655141438e7a100b") &&
         ed25519_verify(*pub, {}, *sig);
}

bool argon2id_ok() {  // RFC 9106, Argon2id with secret and associated data
  const Bytes password(32, 0x01), salt(16, 0x02), secret(8, 0x03), ad(12, 0x04);
  const auto tag = argon2id({password, salt, secret, ad}, {32, 3, 4}, 32);
  return tag && is(tag->view(), "0d640df58d78766c08c037a34a8b53c9d01ef0452d75b65eb52520e96b01e659");
}

}  // namespace

std::optional<std::string_view> self_test() {
  struct Check {
    std::string_view name;
    bool (*run)();
  };
  static constexpr Check checks[] = {
      {"SHA-256", sha256_ok},   {"SHA-1", sha1_ok},        {"HMAC-SHA1", hmac_sha1_ok},
      {"HKDF-SHA256", hkdf_ok}, {"X25519", x25519_ok},     {"XChaCha20-Poly1305", aead_ok},
      {"Ed25519", ed25519_ok},  {"Argon2id", argon2id_ok},
  };
  for (const auto& check : checks) {
    if (!check.run()) return check.name;
  }
  return std::nullopt;
}

}  // namespace pelora::crypto
