#include "support/ids/uuid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/crypto/hash.hpp"

namespace pelora::ids {
namespace {

bool has_rfc_variant(const Uuid& id) {
  return (id.bytes[8] & 0xc0) == 0x80;
}

TEST(Uuid, TextRoundTrip) {
  const auto id = parse_uuid("0190F3A2-7B1c-7def-8123-456789abcdef");
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(id->to_string(), "0190f3a2-7b1c-7def-8123-456789abcdef");
  EXPECT_EQ(id->version(), 7);
  const std::string bad[] = {
      "0190f3a27b1c7def8123456789abcdef",       // no hyphens
      "0190f3a2-7b1c-7def-8123-456789abcde",    // short
      "0190f3a2-7b1c-7def-8123-456789abcdefa",  // long
      "0190f3a2-7b1c-7def-8123_456789abcdef",  "0190f3a2-7b1c-7def-812-3456789abcdef",
      "0190f3g2-7b1c-7def-8123-456789abcdef",
  };
  for (const auto& text : bad) EXPECT_FALSE(parse_uuid(text).has_value()) << text;
}

TEST(Uuid, RandomVersionFour) {
  const Uuid a = uuid_v4(), b = uuid_v4();
  EXPECT_NE(a, b);
  EXPECT_EQ(a.version(), 4);
  EXPECT_TRUE(has_rfc_variant(a));
}

TEST(Uuid, DerivedVersionEight) {
  const Uuid id = uuid_v8_derived("tenant", "key-1");
  EXPECT_EQ(id.version(), 8);
  EXPECT_TRUE(has_rfc_variant(id));
  using namespace std::string_literals;
  const auto digest = crypto::sha256("tenant\0key-1"s);
  // Only the version nibble and the two variant bits differ from the digest.
  for (std::size_t i = 0; i < 16; ++i) {
    const std::uint8_t keep = i == 6 ? 0x0f : i == 8 ? 0x3f : 0xff;
    EXPECT_EQ(id.bytes[i] & keep, digest[i] & keep) << i;
  }
  EXPECT_EQ(uuid_v8_derived("tenant", "key-1"), id);
  EXPECT_NE(uuid_v8_derived("other", "key-1"), id);
  EXPECT_NE(uuid_v8_derived("ab", "c"), uuid_v8_derived("a", "bc"));
}

TEST(UuidV7, CarriesTheClockAndSortsWithinOneMillisecond) {
  std::int64_t now = 1'700'000'000'123;
  UuidV7Generator gen([&] { return now; });
  std::vector<Uuid> ids;
  for (int i = 0; i < 2000; ++i) ids.push_back(gen.next());
  now += 1;
  ids.push_back(gen.next());
  for (const auto& id : ids) {
    EXPECT_EQ(id.version(), 7);
    EXPECT_TRUE(has_rfc_variant(id));
  }
  EXPECT_EQ(ids.front().unix_ms(), 1'700'000'000'123);
  EXPECT_EQ(ids.back().unix_ms(), 1'700'000'000'124);
  for (std::size_t i = 1; i < ids.size(); ++i) {
    ASSERT_LT(ids[i - 1], ids[i]) << i;
    ASSERT_LT(ids[i - 1].to_string(), ids[i].to_string()) << i;  // text order is the same
  }
}

TEST(UuidV7, StaysOrderedWhenTheClockStepsBack) {
  std::int64_t now = 1'700'000'000'500;
  UuidV7Generator gen([&] { return now; });
  const Uuid before = gen.next();
  now -= 10'000;
  const Uuid after = gen.next();
  EXPECT_LT(before, after);
  EXPECT_EQ(after.unix_ms(), 1'700'000'000'500);
}

TEST(UuidV7, UniqueAndOrderedAcrossThreads) {
  std::atomic<std::int64_t> now{1'700'000'000'000};
  UuidV7Generator gen([&] { return now.load(); });
  constexpr int kThreads = 4, kEach = 500;
  std::vector<std::vector<Uuid>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        made[t].push_back(gen.next());
        if (i % 100 == 0) ++now;
      }
    });
  }
  for (auto& th : threads) th.join();
  std::set<Uuid> all;
  for (const auto& list : made) {
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    all.insert(list.begin(), list.end());
  }
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kEach));
}

TEST(UuidV7, SystemClockIds) {
  const Uuid a = uuid_v7(), b = uuid_v7();
  EXPECT_LT(a, b);
  EXPECT_EQ(new_id().size(), 36u);
}

}  // namespace
}  // namespace pelora::ids
