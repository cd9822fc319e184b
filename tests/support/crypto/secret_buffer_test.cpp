#include "support/crypto/secret_buffer.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "support/crypto/random.hpp"

namespace pelora::crypto {
namespace {

TEST(SecretBuffer, HoldsAndGrowsContent) {
  auto b = SecretBuffer::copy_of(std::string_view("key"));
  b.append(std::string_view("-material"));
  EXPECT_EQ(b.text(), "key-material");
  b.resize(3);
  EXPECT_EQ(b.text(), "key");
  b.resize(5);  // bytes that come back are zero, not the old content
  EXPECT_EQ(b[3], 0);
  EXPECT_EQ(b[4], 0);
  EXPECT_EQ(SecretBuffer(4).view().size(), 4u);
}

TEST(SecretBuffer, MoveLeavesSourceEmpty) {
  auto a = SecretBuffer::copy_of(std::string_view("secret"));
  SecretBuffer b = std::move(a);
  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is specified
  EXPECT_EQ(a.data(), nullptr);
  EXPECT_EQ(b.text(), "secret");
  SecretBuffer c;
  c = std::move(b);
  EXPECT_EQ(c.text(), "secret");
  EXPECT_EQ(c.clone().text(), "secret");
}

TEST(SecretBuffer, ConstantTimeEquality) {
  const Bytes a{1, 2, 3}, b{1, 2, 4}, c{1, 2};
  EXPECT_TRUE(equal_constant_time(a, a));
  EXPECT_FALSE(equal_constant_time(a, b));
  EXPECT_FALSE(equal_constant_time(a, c));
  EXPECT_TRUE(equal_constant_time({}, {}));
}

TEST(SecretBuffer, WipeClearsTextCapacity) {
  std::string s = "a password that is long enough to live on the heap";
  s.resize(3);
  wipe(s);
  EXPECT_TRUE(s.empty());
  s.resize(s.capacity());
  for (char c : s) EXPECT_EQ(c, '\0');
}

TEST(Random, DrawsFreshBytes) {
  const Bytes a = random_bytes(32), b = random_bytes(32);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  EXPECT_EQ(random_secret(24).size(), 24u);
}

}  // namespace
}  // namespace pelora::crypto
