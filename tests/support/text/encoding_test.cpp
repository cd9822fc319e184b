#include <gtest/gtest.h>

#include <string>

#include "support/crypto/random.hpp"
#include "support/text/base32.hpp"
#include "support/text/base64.hpp"
#include "support/text/hex.hpp"
#include "support/text/percent.hpp"

namespace pelora::text {
namespace {

struct Known {
  std::string plain;
  std::string encoded;
};

struct Invalid {
  std::string text;
  DecodeError error;
};

TEST(Hex, WritesLowerCaseAndReadsStrictly) {
  EXPECT_EQ(to_hex(Bytes{0x00, 0xab, 0xff, 0x10}), "00abff10");
  EXPECT_EQ(from_hex("00abff10").value(), (Bytes{0x00, 0xab, 0xff, 0x10}));
  EXPECT_EQ(from_hex("").value(), Bytes{});
  EXPECT_EQ(from_hex("00ABFF", HexCase::any).value(), (Bytes{0x00, 0xab, 0xff}));
  const Invalid cases[] = {
      {"00ABFF", DecodeError::invalid_character},  // upper case where only lower case is read
      {"abc", DecodeError::invalid_length},       {"0g", DecodeError::invalid_character},
      {" 00", DecodeError::invalid_length},       {"00 ", DecodeError::invalid_length},
      {"0x00", DecodeError::invalid_character},
  };
  for (const auto& c : cases) EXPECT_EQ(from_hex(c.text).error(), c.error) << c.text;
  std::uint8_t small[1];
  EXPECT_EQ(from_hex_into("0011", small).error(), DecodeError::output_too_small);
}

TEST(Base64, KnownAnswers) {
  const Known cases[] = {{"", ""},
                         {"f", "Zg=="},
                         {"fo", "Zm8="},
                         {"foo", "Zm9v"},
                         {"foob", "Zm9vYg=="},
                         {"fooba", "Zm9vYmE="},
                         {"foobar", "Zm9vYmFy"},
                         {"\xff\xfe", "//4="}};
  for (const auto& c : cases) {
    EXPECT_EQ(to_base64(as_bytes(c.plain)), c.encoded);
    EXPECT_EQ(from_base64(c.encoded).value(), to_bytes(c.plain)) << c.encoded;
  }
}

TEST(Base64, RefusesAnythingButTheOneCanonicalText) {
  const Invalid cases[] = {
      {"Zg", DecodeError::invalid_length},                                             // padding left out
      {"Zg=", DecodeError::invalid_length},     {"Zh==", DecodeError::non_canonical},  // unused bits set
      {"Zm9=", DecodeError::non_canonical},     {"Z===", DecodeError::invalid_padding},
      {"====", DecodeError::invalid_padding},   {"Zg==Zg==", DecodeError::invalid_padding},  // padding inside
      {"Zm9v\n", DecodeError::invalid_length},  {"Zm9 ", DecodeError::invalid_character},
      {"Zm-v", DecodeError::invalid_character},  // URL-safe alphabet
      {"Zm_v", DecodeError::invalid_character},
  };
  for (const auto& c : cases) EXPECT_EQ(from_base64(c.text).error(), c.error) << c.text;
}

TEST(Base32, KnownAnswers) {
  const Known cases[] = {{"", ""},
                         {"f", "MY"},
                         {"fo", "MZXQ"},
                         {"foo", "MZXW6"},
                         {"foob", "MZXW6YQ"},
                         {"fooba", "MZXW6YTB"},
                         {"foobar", "MZXW6YTBOI"}};
  for (const auto& c : cases) {
    EXPECT_EQ(to_base32(as_bytes(c.plain)), c.encoded);
    EXPECT_EQ(from_base32(c.encoded).value(), to_bytes(c.plain)) << c.encoded;
  }
}

TEST(Base32, RefusesOtherForms) {
  const Invalid cases[] = {
      {"my", DecodeError::invalid_character},  // lower case
      {"MY======", DecodeError::invalid_padding}, {"M", DecodeError::invalid_length},
      {"MZX", DecodeError::invalid_length},       {"MZXW6Y", DecodeError::invalid_length},
      {"MZ", DecodeError::non_canonical},         {"M1", DecodeError::invalid_character},
      {"MZ XQ", DecodeError::invalid_character},
  };
  for (const auto& c : cases) EXPECT_EQ(from_base32(c.text).error(), c.error) << c.text;
}

TEST(Encodings, RoundTripEveryLength) {
  for (std::size_t n = 0; n <= 40; ++n) {
    const Bytes b = crypto::random_bytes(n);
    EXPECT_EQ(from_hex(to_hex(b)).value(), b);
    EXPECT_EQ(from_base64(to_base64(b)).value(), b);
    EXPECT_EQ(from_base32(to_base32(b)).value(), b);
  }
}

TEST(Percent, EncodesAllButUnreservedWithUpperCaseHex) {
  const Known cases[] = {
      {"abc-._~XYZ019", "abc-._~XYZ019"},
      {"a b", "a%20b"},
      {"/?&=%+#", "%2F%3F%26%3D%25%2B%23"},
      {"\xc3\xa4", "%C3%A4"},  // ä, byte by byte
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(percent_encode_component(c.plain), c.encoded);
}

}  // namespace
}  // namespace pelora::text
