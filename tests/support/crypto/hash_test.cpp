#include "support/crypto/hash.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/text/hex.hpp"

namespace pelora::crypto {
namespace {

Bytes hex(std::string_view text) {
  return text::from_hex(text).value();
}
std::string repeat(char c, std::size_t n) {
  return std::string(n, c);
}

TEST(Hash, KnownDigests) {
  struct Case {
    std::string input;
    std::string sha256;
    std::string sha1;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
       "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
       "a9993e364706816aba3e25717850c26c9cd0d89d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::to_hex(sha256(c.input)), c.sha256) << c.input;
    EXPECT_EQ(text::to_hex(sha1(as_bytes(c.input))), c.sha1) << c.input;
  }
}

TEST(Hash, PiecewiseEqualsOneShot) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  Sha256 h;
  h.update(text.substr(0, 7)).update(std::string_view{}).update(text.substr(7));
  EXPECT_EQ(h.finish(), sha256(text));
  // The hasher starts anew after finish.
  EXPECT_EQ(h.update("abc").finish(), sha256("abc"));
}

TEST(Hmac, KnownAnswers) {
  // RFC 2202 and RFC 4231.
  EXPECT_EQ(text::to_hex(hmac_sha1(as_bytes(repeat('\x0b', 20)), as_bytes("Hi There"))),
            "b617318655057264e28bc0b6fb378c8ef146be00");
  EXPECT_EQ(text::to_hex(hmac_sha1(as_bytes("Jefe"), as_bytes("what do ya want for nothing?"))),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(text::to_hex(hmac_sha256(as_bytes("Jefe"), as_bytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

// Time-based one-time passwords with eight digits over HMAC-SHA1, as the TOTP reference lists them.
TEST(Hmac, TotpReferenceCodes) {
  const std::string key = "12345678901234567890";
  struct Case {
    std::int64_t unix_seconds;
    std::uint32_t code;
  };
  const Case cases[] = {{59, 94287082},         {1111111109, 7081804},  {1111111111, 14050471},
                        {1234567890, 89005924}, {2000000000, 69279037}, {20000000000, 65353130}};
  for (const auto& c : cases) {
    const std::uint64_t step = static_cast<std::uint64_t>(c.unix_seconds / 30);
    std::uint8_t message[8];
    for (int i = 0; i < 8; ++i) message[i] = static_cast<std::uint8_t>(step >> (56 - 8 * i));
    const auto mac = hmac_sha1(as_bytes(key), message);
    const int offset = mac[19] & 0x0f;
    const std::uint32_t number =
        (mac[offset] & 0x7fu) << 24 | mac[offset + 1] << 16 | mac[offset + 2] << 8 | mac[offset + 3];
    EXPECT_EQ(number % 100000000, c.code) << c.unix_seconds;
  }
}

TEST(Hkdf, Rfc5869Vectors) {
  std::string ikm;
  for (int i = 0; i < 22; ++i) ikm += "0b";
  struct Case {
    std::string salt, info;
    std::size_t length;
    std::string okm;
  };
  const Case cases[] = {
      {"000102030405060708090a0b0c", "f0f1f2f3f4f5f6f7f8f9", 42,
       "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"},
      {"", "", 42, "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"},
  };
  for (const auto& c : cases) {
    auto okm = hkdf_sha256(hex(c.salt), hex(ikm), hex(c.info), c.length);
    ASSERT_TRUE(okm.has_value());
    EXPECT_EQ(text::to_hex(okm->view()), c.okm);
  }
}

TEST(Hkdf, RefusesImpossibleLengths) {
  const Bytes ikm(32, 1);
  EXPECT_EQ(hkdf_sha256({}, ikm, {}, 0).error(), CryptoError::invalid_length);
  EXPECT_EQ(hkdf_sha256({}, ikm, {}, 255 * 32 + 1).error(), CryptoError::invalid_length);
  EXPECT_EQ(hkdf_sha256({}, ikm, {}, 255 * 32)->size(), 255u * 32);
}

}  // namespace
}  // namespace pelora::crypto
