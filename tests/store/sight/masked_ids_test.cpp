#include "store/sight/masked_ids.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ids/mark_id.hpp"

namespace pelora::store {
namespace {

// A mark id in either case of hex digits is kept as it is; a value one digit
// short or with a capital M is a plain id and gets masked.
TEST(MaskedIds, MapMasksOnlyPlainIds) {
  const std::string masked = "m0123456789abcdef0123456789abcdef";
  const std::string upper = "m0123456789ABCDEF0123456789abcdef";
  const std::string short_one = "m0123456789abcdef0123456789abcde";
  const std::string capital = "M0123456789abcdef0123456789abcdef";
  MaskedIds map{{ids::mark_id("k", "c1"), "stale"}};
  const std::vector<std::string> list = {"c1", masked, upper, short_one, capital};
  add_masked_ids(map, "k", list);
  EXPECT_EQ(map, (MaskedIds{{ids::mark_id("k", "c1"), "c1"},
                            {ids::mark_id("k", short_one), short_one},
                            {ids::mark_id("k", capital), capital}}));
}

}  // namespace
}  // namespace pelora::store
