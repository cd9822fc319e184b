#include "store/sight/masked_ids.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ids/mark_id.hpp"

namespace pelora::store {
namespace {

TEST(MaskedIds, OnlyLowerCaseHexAfterM) {
  const std::string hex32 = "0123456789abcdef0123456789abcdef";
  EXPECT_TRUE(is_masked_id("m" + hex32));
  EXPECT_FALSE(is_masked_id("m" + hex32.substr(0, 31) + "F"));
  EXPECT_FALSE(is_masked_id("x" + hex32));
  EXPECT_FALSE(is_masked_id("m" + hex32 + "0"));
}

TEST(MaskedIds, MapMasksOnlyPlainIds) {
  const std::string masked = "m0123456789abcdef0123456789abcdef";
  const std::string upper = "m0123456789ABCDEF0123456789abcdef";
  MaskedIds map{{ids::mark_id("k", "c1"), "stale"}};
  const std::vector<std::string> list = {"c1", masked, upper, "c2"};
  add_masked_ids(map, "k", list);
  EXPECT_EQ(
      map,
      (MaskedIds{{ids::mark_id("k", "c1"), "c1"}, {ids::mark_id("k", upper), upper}, {ids::mark_id("k", "c2"), "c2"}}));
}

}  // namespace
}  // namespace pelora::store
