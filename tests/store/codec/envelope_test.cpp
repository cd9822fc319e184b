// Envelopes of data sealed to persons on a shared device.
#include "store/codec/envelope.hpp"

#include <gtest/gtest.h>

#include "text_cases.hpp"

namespace pelora::store {
namespace {

TEST(EnvelopeJson, ReaderAndWriter) {
  test::run_text_cases("envelope_read.txt", read_envelope, write_envelope);
}

TEST(EnvelopeJson, AddresseesAndTheWrapToOpen) {
  const std::string two = R"({"v":1,"to":[{"person":"p1","ephemeral":"e1","nonce":"n1","key":"k1"},)"
                          R"({"person":"p2","ephemeral":"e2","nonce":"n2","key":"k2"},)"
                          R"({"person":"p1","ephemeral":"e3","nonce":"n3","key":"k3"}],"nonce":"n","body":"b"})";
  EXPECT_EQ(envelope_addressees(two), (std::vector<std::string>{"p1", "p2", "p1"}));
  EXPECT_EQ(envelope_wrap_for(two, "p1"), (Wrap{"p1", "e1", "n1", "k1"}));  // the first for the person
  EXPECT_EQ(envelope_wrap_for(two, "p2")->key, "k2");
  EXPECT_FALSE(envelope_wrap_for(two, "p3").has_value());
  EXPECT_FALSE(envelope_wrap_for(two, "P1").has_value());

  std::string other_version = two;
  other_version.replace(other_version.find("\"v\":1"), 5, "\"v\":2");
  EXPECT_EQ(envelope_addressees(other_version).size(), 3u);
  EXPECT_FALSE(envelope_wrap_for(other_version, "p1").has_value());

  for (const char* bad : {"", "{}", "null", R"({"v":1,"to":[{"person":"p1"}],"nonce":"n","body":"b"})"}) {
    EXPECT_TRUE(envelope_addressees(bad).empty()) << bad;
    EXPECT_FALSE(envelope_wrap_for(bad, "p1").has_value()) << bad;
  }
  EXPECT_TRUE(envelope_addressees(R"({"v":1,"to":[],"nonce":"n","body":"b"})").empty());
}

TEST(EnvelopeNonce, OnlyTwentyFourBytesOfBase64) {
  const std::string nonce24(32, 'A');  // 32 characters decode to 24 zero bytes
  EXPECT_EQ(nonce_of(nonce24), EnvelopeNonce{});
  EXPECT_EQ(nonce_of("AAECAwQFBgcICQoLDA0ODxAREhMUFRYX")->back(), 0x17);
  for (const std::string& bad : {std::string(44 - 1, 'A') + "=", std::string(28, 'A'), std::string(31, 'A') + "*",
                                 std::string(), std::string(32, '-')})
    EXPECT_FALSE(nonce_of(bad).has_value()) << bad;
}

}  // namespace
}  // namespace pelora::store
