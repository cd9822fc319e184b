#include "domain/unicode/text.hpp"

#include <gtest/gtest.h>

namespace pelora::domain::text {
namespace {

TEST(Text, TrimStripAndCase) {
  EXPECT_EQ(trim("\u00a0 a b\u3000\r\n"), "a b");
  EXPECT_EQ(trim("\u2028"), "");
  EXPECT_EQ(strip_whitespace(" a\u202fb\tc\u0085"), "abc");
  EXPECT_TRUE(is_blank(" \u2003"));
  EXPECT_EQ(to_lower("ÖSTERREICH"), "österreich");
  EXPECT_EQ(to_upper("straße"), "STRASSE");
  EXPECT_EQ(lower_first("Mit Friedhofsverwaltung abgeklärt"), "mit Friedhofsverwaltung abgeklärt");
  EXPECT_EQ(lower_first("Ärger"), "ärger");
  EXPECT_EQ(lower_first(""), "");
  // Invalid bytes survive.
  EXPECT_EQ(trim(std::string_view("\xff ", 2)), std::string_view("\xff", 1));
}

}  // namespace
}  // namespace pelora::domain::text
