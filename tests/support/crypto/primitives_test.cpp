#include <gtest/gtest.h>

#include <string>

#include "support/crypto/aead.hpp"
#include "support/crypto/argon2.hpp"
#include "support/crypto/ed25519.hpp"
#include "support/crypto/random.hpp"
#include "support/crypto/self_test.hpp"
#include "support/crypto/x25519.hpp"
#include "support/text/hex.hpp"

namespace pelora::crypto {
namespace {

Bytes hex(std::string_view text) {
  return text::from_hex(text).value();
}
std::string hex_of(ByteView bytes) {
  return text::to_hex(bytes);
}

TEST(X25519, Rfc7748Vectors) {
  // Section 5.2: one scalar multiplication.
  EXPECT_EQ(hex_of(x25519_shared(hex("a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4"),
                                 hex("e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c"))
                       ->view()),
            "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552");
  // Section 6.1: both sides of a key agreement.
  const Bytes alice = hex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
  const Bytes bob = hex("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb");
  const auto alice_pub = x25519_public_key(alice).value();
  const auto bob_pub = x25519_public_key(bob).value();
  EXPECT_EQ(hex_of(alice_pub), "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
  EXPECT_EQ(hex_of(bob_pub), "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
  const std::string shared = "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742";
  EXPECT_EQ(hex_of(x25519_shared(alice, bob_pub)->view()), shared);
  EXPECT_EQ(hex_of(x25519_shared(bob, alice_pub)->view()), shared);
}

TEST(X25519, RefusesSmallOrderPeersAndWrongLengths) {
  const auto mine = x25519_generate();
  Bytes zero(32, 0), one(32, 0);
  one[0] = 1;
  EXPECT_EQ(x25519_shared(mine.secret.view(), zero).error(), CryptoError::non_contributory);
  EXPECT_EQ(x25519_shared(mine.secret.view(), one).error(), CryptoError::non_contributory);
  EXPECT_EQ(x25519_shared(mine.secret.view(), Bytes(31, 9)).error(), CryptoError::invalid_length);
  EXPECT_EQ(x25519_public_key(Bytes(33, 9)).error(), CryptoError::invalid_length);
  const auto other = x25519_generate();
  EXPECT_EQ(hex_of(x25519_shared(mine.secret.view(), other.public_key)->view()),
            hex_of(x25519_shared(other.secret.view(), mine.public_key)->view()));
}

TEST(Aead, XChaChaDraftVector) {
  const Bytes key = hex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f");
  const Bytes nonce = hex("404142434445464748494a4b4c4d4e4f5051525354555657");
  const Bytes ad = hex("50515253c0c1c2c3c4c5c6c7");
  const std::string plaintext =
      "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, sunscreen would be "
      "it.";
  const std::string expected =
      "bd6d179d3e83d43b9576579493c0e939572a1700252bfaccbed2902c21396cbb"
      "731c7f1b0b4aa6440bf3a82f4eda7e39ae64c6708c54c216cb96b72e1213b452"
      "2f8c9ba40db5d945b11b69b982c1bb9e3f3fac2bc369488f76b2383565d3fff9"
      "21f9664c97637da9768812f615c68b13b52e"
      "c0875924c1c7987947deafd8780acf49";
  const auto sealed = aead_seal(key, nonce, as_bytes(plaintext), ad);
  ASSERT_TRUE(sealed.has_value());
  EXPECT_EQ(hex_of(*sealed), expected);
  EXPECT_EQ(aead_open(key, nonce, *sealed, ad)->text(), plaintext);
}

TEST(Aead, OpensOnlyTheUntouchedMessageUnderTheSameData) {
  const Bytes key = random_bytes(kAeadKeySize), nonce = random_bytes(kAeadNonceSize);
  const Bytes ad = to_bytes("t1 op:42");
  const Bytes sealed = aead_seal(key, nonce, as_bytes("payload"), ad).value();
  EXPECT_EQ(aead_seal(key, nonce, {}, ad)->size(), kAeadTagSize);  // an empty message is the tag alone

  Bytes flipped = sealed;
  flipped[0] ^= 1;
  Bytes tag_flipped = sealed;
  tag_flipped.back() ^= 0x80;
  Bytes other_key = key;
  other_key[5] ^= 1;
  struct Case {
    const char* name;
    Bytes key, nonce, sealed, ad;
  };
  const Case refused[] = {
      {"altered ciphertext", key, nonce, flipped, ad},
      {"altered tag", key, nonce, tag_flipped, ad},
      {"other key", other_key, nonce, sealed, ad},
      {"other nonce", key, random_bytes(kAeadNonceSize), sealed, ad},
      {"other associated data", key, nonce, sealed, to_bytes("t1 op:43")},
      {"shorter than a tag", key, nonce, Bytes(15, 0), ad},
  };
  for (const auto& c : refused)
    EXPECT_EQ(aead_open(c.key, c.nonce, c.sealed, c.ad).error(), CryptoError::open_failed) << c.name;
  EXPECT_EQ(aead_open(key, nonce, sealed, ad)->text(), "payload");
  EXPECT_EQ(aead_seal(key, Bytes(12, 0), {}, {}).error(), CryptoError::invalid_length);
  EXPECT_EQ(aead_open(Bytes(16, 0), nonce, sealed, ad).error(), CryptoError::invalid_length);
}

TEST(Ed25519, Rfc8032Vectors) {
  struct Case {
    std::string seed, public_key, message, signature;
  };
  const Case cases[] = {
      {"9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
       "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
       "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe2"
       "46"
       "55141438e7a100b"},
      {"4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
       "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
       "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302ae"
       "eb"
       "00d291612bb0c00"},
  };
  for (const auto& c : cases) {
    const Bytes message = hex(c.message);
    EXPECT_EQ(hex_of(ed25519_public_key(hex(c.seed)).value()), c.public_key);
    const auto sig = ed25519_sign(hex(c.seed), message).value();
    EXPECT_EQ(hex_of(sig), c.signature);
    EXPECT_TRUE(ed25519_verify(hex(c.public_key), message, sig));
    Bytes bad = Bytes(sig.begin(), sig.end());
    bad[10] ^= 4;
    EXPECT_FALSE(ed25519_verify(hex(c.public_key), message, bad));
    EXPECT_FALSE(ed25519_verify(hex(c.public_key), to_bytes("other"), sig));
    EXPECT_FALSE(ed25519_verify(Bytes(31, 0), message, sig));
  }
}

TEST(Argon2id, Rfc9106VectorWithSecretAndAssociatedData) {
  const Bytes password(32, 0x01), salt(16, 0x02), secret(8, 0x03), ad(12, 0x04);
  const auto tag = argon2id({password, salt, secret, ad}, {32, 3, 4});
  ASSERT_TRUE(tag.has_value());
  EXPECT_EQ(hex_of(tag->view()), "0d640df58d78766c08c037a34a8b53c9d01ef0452d75b65eb52520e96b01e659");
  // The secret value changes the key: a vault bound to a device secret needs that secret.
  EXPECT_NE(hex_of(argon2id({password, salt, {}, ad}, {32, 3, 4})->view()), hex_of(tag->view()));
}

TEST(Argon2id, RefusesWhatArgonRefuses) {
  const Bytes password = to_bytes("pw");
  struct Case {
    const char* name;
    std::size_t salt_len;
    Argon2Params params;
  };
  const Case cases[] = {
      {"salt shorter than 8 bytes", 7, {64, 1, 1}},
      {"memory below 8 KiB per lane", 16, {15, 1, 2}},
      {"no passes", 16, {64, 0, 1}},
      {"no lanes", 16, {64, 1, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(argon2id({password, Bytes(c.salt_len, 7), {}, {}}, c.params).error(), CryptoError::refused) << c.name;
  }
  EXPECT_TRUE(argon2id({password, Bytes(8, 7), {}, {}}, {16, 1, 2}).has_value());
}

TEST(SelfTest, AllPrimitivesAgree) {
  EXPECT_EQ(self_test(), std::nullopt);
}

}  // namespace
}  // namespace pelora::crypto
