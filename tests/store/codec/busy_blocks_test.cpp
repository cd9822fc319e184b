// Busy times of outside calendars as kept per person.
#include <gtest/gtest.h>

#include "store/codec/busy_blocks.hpp"

namespace pelora::store {
namespace {

TEST(BusyBlocks, ReadsWholeTextsOrNothing) {
  struct Case {
    std::string_view text;
    std::vector<BusyBlock> blocks;
  };
  const Case cases[] = {
      {"[]", {}},
      {"[[1700000000,1700003600]]", {{1700000000, 1700003600}}},
      {" [ [ 1 ,\n 2 ] ,\r\n\t[5,3] ]\n", {{1, 2}, {5, 3}}},
      {"[[-7200,-3600],[1,1]]", {{-7200, -3600}, {1, 1}}},
      {"[[9223372036854775807,-9223372036854775808]]", {{INT64_MAX, INT64_MIN}}},
      // Any fault drops every block of the row.
      {"[[1,2],[1,2,3]]", {}},
      {"[[1,2],[1]]", {}},
      {"[[1,2],[]]", {}},
      {"[[1.5,2]]", {}},
      {"[[1e3,2]]", {}},
      {"[[9223372036854775808,1]]", {}},
      {"[[1,2]] x", {}},
      {"[[1,2]][]", {}},
      {"[{\"a\":1}]", {}},
      {"[1,2]", {}},
      {"{}", {}},
      {"null", {}},
      {"", {}},
      {"[[\"1\",2]]", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(read_busy_blocks(c.text), c.blocks) << c.text;
}

TEST(BusyBlocks, WritesCompactTextThatReadsBack) {
  const std::vector<BusyBlock> blocks{{1700000000, 1700003600}, {-5, 0}, {3, 2}};
  const std::string text = write_busy_blocks(blocks);
  EXPECT_EQ(text, "[[1700000000,1700003600],[-5,0],[3,2]]");
  EXPECT_EQ(read_busy_blocks(text), blocks);
  EXPECT_EQ(write_busy_blocks({}), "[]");
}

}  // namespace
}  // namespace pelora::store
