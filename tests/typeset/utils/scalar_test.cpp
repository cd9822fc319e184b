#include "typeset/utils/scalar.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "typeset/utils/lazy_hash.hpp"
#include "typeset/utils/math_class.hpp"
#include "typeset/utils/version.hpp"

namespace morvel {
namespace {

TEST(Scalar, NeverNaN) {
  EXPECT_EQ(Scalar(std::nan("")).get(), 0.0);
  EXPECT_EQ((Scalar(0.0) / Scalar(0.0)).get(), 0.0);
  EXPECT_TRUE(Scalar(0.0) == Scalar(-0.0));
  EXPECT_EQ(Scalar(1.0).cmp(Scalar(2.0)), -1);
  EXPECT_EQ(Scalar(2.0).cmp(Scalar(2.0)), 0);
  EXPECT_EQ(Scalar(3.0).cmp(Scalar(2.0)), 1);
}

TEST(Rounding, Floats) {
  struct Case {
    double x;
    std::int16_t digits;
    double result;
  };
  for (const Case& c : {Case{2.5, 0, 3.0}, Case{-2.5, 0, -3.0}, Case{1234.5678, -2, 1200.0}, Case{0.1 + 0.2, 2, 0.3},
                        Case{1e300, -400, 0.0}, Case{9007199254740993.0, 3, 9007199254740993.0},
                        Case{0.123456789, 16, 0.123456789}, Case{1.005, 1, 1.0}}) {
    EXPECT_DOUBLE_EQ(round_with_precision(c.x, c.digits), c.result) << c.x << " " << c.digits;
  }
  EXPECT_TRUE(std::signbit(round_with_precision(-1e300, -400)));
  EXPECT_TRUE(std::isinf(round_with_precision(INFINITY, 2)));
}

TEST(Rounding, Integers) {
  struct Case {
    std::int64_t n;
    std::int16_t digits;
    std::optional<std::int64_t> result;
  };
  for (const Case& c : {Case{149, -2, 100}, Case{150, -2, 200}, Case{-150, -2, -200}, Case{7, -1, 10}, Case{4, -1, 0},
                        Case{42, 3, 42}, Case{5'000'000'000'000'000'000, -19, std::nullopt},
                        Case{INT64_MAX, -20, 0}, Case{123, -30, 0}}) {
    EXPECT_EQ(round_int_with_precision(c.n, c.digits), c.result) << c.n << " " << c.digits;
  }
}

TEST(SmallBitSet, InlineAndHeap) {
  SmallBitSet set;
  set.insert(3);
  set.insert(63);
  EXPECT_EQ(set.heap_words(), 0u);
  EXPECT_FALSE(set.contains(1000));
  EXPECT_TRUE(set.contains(63));
  set.insert(1000);
  EXPECT_TRUE(set.contains(1000));
  EXPECT_FALSE(set.contains(999));
  EXPECT_GE(set.heap_words(), 15u);
}

TEST(EngineVersion, IsFixed) {
  EXPECT_EQ(engine_version(), (PackageVersion{0, 15, 1}));
  EXPECT_EQ(&engine_version(), &engine_version());
}

TEST(MathClass, Defaults) {
  EXPECT_EQ(default_math_class(':'), MathClass::Relation);
  EXPECT_EQ(default_math_class('/'), MathClass::Normal);
  EXPECT_EQ(default_math_class('.'), MathClass::Normal);
  EXPECT_EQ(default_math_class('['), MathClass::Opening);
  EXPECT_EQ(default_math_class(U'\u27E8'), MathClass::Opening);
  EXPECT_EQ(default_math_class(U'\u2309'), MathClass::Closing);
  EXPECT_EQ(default_math_class(U'\u23B0'), MathClass::Opening);
  EXPECT_EQ(default_math_class(U'\u27C6'), MathClass::Closing);
  EXPECT_EQ(default_math_class(U'\u214B'), MathClass::Binary);
  EXPECT_EQ(default_math_class(U'\u060C'), MathClass::Punctuation);
  EXPECT_EQ(default_math_class('x'), MathClass::Alphabetic);
  EXPECT_EQ(default_math_class('|'), MathClass::Fence);
  EXPECT_EQ(default_math_class(U'\u2211'), MathClass::Large);
}

TEST(LazyHash, ComputesOnceAndSharesTheValue) {
  LazyHash<int> value{41, {}};
  std::vector<std::thread> threads;
  std::vector<Hash128> seen(4);
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&, i] { seen[i] = value.hash([](int v) { return static_cast<Hash128>(v + 1) << 64; }); });
  for (auto& t : threads) t.join();
  for (auto h : seen) EXPECT_EQ(h, static_cast<Hash128>(42) << 64);
  EXPECT_EQ(value.slot.load(), static_cast<Hash128>(42) << 64);
}

}  // namespace
}  // namespace morvel
