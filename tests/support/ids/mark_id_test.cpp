#include "support/ids/mark_id.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/crypto/hash.hpp"
#include "support/text/hex.hpp"

namespace pelora::ids {
namespace {

TEST(MarkId, IsTheTruncatedDigestOfLabelTenantAndValue) {
  using namespace std::string_literals;
  const auto digest = crypto::sha256("pelora-mark\0t1\0case-7\0"s);
  const std::string expected = "m" + text::to_hex(std::span(digest).first(16));
  EXPECT_EQ(mark_id("t1", "case-7"), expected);
  EXPECT_EQ(mark_id("t1", "case-7").size(), 33u);
  EXPECT_NE(mark_id("t2", "case-7"), expected);
  EXPECT_NE(mark_id("ab", "c"), mark_id("a", "bc"));
  EXPECT_TRUE(is_mark_id(mark_id("t1", "")));
}

TEST(MarkId, Recognition) {
  const std::string hex32 = "0123456789abcdef0123456789abcdef";
  struct Case {
    std::string value;
    bool mark;
  };
  const Case cases[] = {
      {"m" + hex32, true},
      {"m0123456789ABCDEF0123456789ABCDEF", true},  // either case counts
      {"M" + hex32, false},
      {"m" + hex32.substr(1), false},
      {"m" + hex32 + "0", false},
      {"m" + hex32.substr(1) + "g", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_mark_id(c.value), c.mark) << c.value;
}

}  // namespace
}  // namespace pelora::ids
