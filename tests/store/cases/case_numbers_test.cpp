#include "store/cases/case_numbers.hpp"

#include <gtest/gtest.h>

#include "store/db/store.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

TEST(CaseNumbers, Format) {
  struct Case {
    std::string_view series;
    std::int32_t year;
    std::int64_t count;
    const char* text;
  };
  for (const auto& c : std::vector<Case>{{"", 2026, 1, "26-0001"},
                                         {"K", 2026, 1, "K-26-0001"},
                                         {"", 2026, 12345, "26-12345"},
                                         {"", 2100, 7, "00-0007"}})
    EXPECT_EQ(numbers::format(c.series, c.year, c.count), c.text);
}

class CaseNumberDraw : public ::testing::Test {
 protected:
  void open(bool device) {
    ASSERT_TRUE(store_.open(6, device));
  }
  std::string draw(std::string_view series) {
    auto n = numbers::allocate(store_.c(), "t1", series, 2026);
    return n ? *n : "error: " + n.error().message();
  }
  testing::TempStore store_;
};

TEST_F(CaseNumberDraw, DeviceDrawsSingleNumbersFirstThenFallsBackToTheSharedSeries) {
  open(true);
  Connection& c = store_.c();
  ASSERT_TRUE(numbers::add_block(c, "t1", {"K", 2026, 10, 11}));
  ASSERT_TRUE(numbers::add_block(c, "t1", {"K", 2026, 3, 3}));
  ASSERT_TRUE(numbers::add_block(c, "t1", {"", 2026, 50, 50}));
  ASSERT_TRUE(numbers::add_block(c, "t1", {"K", 2026, 10, 11}));  // again: keeps its progress
  EXPECT_EQ(numbers::free_numbers(c, "t1", "K", 2026).value(), 3u);
  EXPECT_TRUE(numbers::has_single_number_block(c, "t1", "K", 2026).value());
  EXPECT_EQ(draw("K"), "K-26-0003");
  EXPECT_EQ(draw("K"), "K-26-0010");
  ASSERT_TRUE(numbers::add_block(c, "t1", {"K", 2026, 10, 11}));
  EXPECT_EQ(draw("K"), "K-26-0011");
  EXPECT_EQ(draw("K"), "26-0050");
  EXPECT_EQ(draw("K"), "error: no free case number for 2026");
  EXPECT_EQ(numbers::blocks(c, "t1").value().size(), 3u);
}

TEST_F(CaseNumberDraw, ServerSkipsReservedAndTakenReleasedNumbers) {
  open(false);
  Connection& c = store_.c();
  ASSERT_TRUE(execute_script(
      c,
      "INSERT INTO released_numbers (tenant_id, series, year, n) VALUES "
      "('t1', '', 2026, 2), ('t1', '', 2026, 5), ('t1', '', 2026, 8);"
      "INSERT INTO number_reservations (tenant_id, device_id, series, year, first, last, reserved_at) "
      "VALUES ('t1', 'd2', '', 2026, 1, 3, 'x');"
      "INSERT INTO purged_cases (tenant_id, id, number, purged_at) VALUES ('t1', 'c', '26-0005', 'x');"));
  EXPECT_EQ(draw(""), "26-0008");
  EXPECT_EQ(draw(""), "26-0001");
  EXPECT_EQ(draw(""), "26-0002");
  EXPECT_EQ(query_row(c, "SELECT count(*) FROM released_numbers", {}, col_integer), 0);
}

}  // namespace
}  // namespace pelora::store
