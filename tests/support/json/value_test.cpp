#include "support/json/value.hpp"

#include <gtest/gtest.h>

namespace pelora::json {
namespace {

TEST(ValueTest, ParsedObjectsAreSortedAndLaterDuplicatesWin) {
  auto v = parse(R"({"b":1,"a":2,"c":{"z":1,"y":2},"a":3})");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(to_text(*v), R"({"a":3,"b":1,"c":{"y":2,"z":1}})");
  ASSERT_NE(v->find("a"), nullptr);
  EXPECT_EQ(v->find("a")->as_unsigned(), 3U);
  EXPECT_EQ(v->find("d"), nullptr);
}

TEST(ValueTest, BufferedObjectsKeepInputOrderAndDuplicates) {
  auto v = parse_buffered(R"({"b":1,"a":2,"a":3})");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(to_text(*v), R"({"b":1,"a":2,"a":3})");
}

TEST(ValueTest, RoundTripsThroughText) {
  const std::string text =
      R"({"a":[1,-2,2.5,1.0,1e300,true,false,null,"x\n\u0001"],"b":{},"c":[],"d":18446744073709551615})";
  auto v = parse(text);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(to_text(*v), text);
  EXPECT_EQ(*parse(to_pretty_text(*v)), *v);
}

TEST(ValueTest, DescribesFoundValues) {
  struct Case {
    Value v;
    const char* text;
  } cases[] = {
      {Value(), "null"},
      {Value(true), "boolean `true`"},
      {Value(std::uint64_t{5}), "integer `5`"},
      {Value(std::int64_t{-5}), "integer `-5`"},
      {Value(1.0), "floating point `1.0`"},
      {Value("a\"b\\c\n"), R"(string "a\"b\\c\n")"},
      {Value(Array{}), "sequence"},
      {Value(Object{}), "map"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(c.v), c.text);
}

}  // namespace
}  // namespace pelora::json
