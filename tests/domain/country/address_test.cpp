#include "domain/country/address.hpp"

#include <gtest/gtest.h>

namespace pelora::domain::address {
namespace {

TEST(Address, PostcodeLines) {
  struct Case {
    const char* line;
    bool is;
    Prefix prefix;
    const char* postcode;
    const char* city;
  } cases[] = {
      {"10115 Berlin", true, Prefix::None, "10115", "Berlin"},
      {"D-10115 Berlin", true, Prefix::D, "10115", "Berlin"},
      {"A-1010 Wien", true, Prefix::A, "1010", "Wien"},
      {"CH-8000 Zürich", true, Prefix::CH, "8000", "Zürich"},
      {"1010  Wien", true, Prefix::None, "1010", "Wien"},
      {"8000", true, Prefix::None, "8000", ""},
      {"10115\u00a0Berlin", true, Prefix::None, "10115", "Berlin"},
      {"123 Main Street", false},
      {"123456 Berlin", false},
      {"10115Berlin", false},
      {"d-10115 Berlin", false},
      {"Postfach 12345", false},
      {"CH-", false},
  };
  for (const auto& c : cases) {
    auto p = postcode_line(c.line);
    ASSERT_EQ(p.has_value(), c.is) << c.line;
    if (!p) continue;
    EXPECT_EQ(p->prefix, c.prefix) << c.line;
    EXPECT_EQ(p->postcode, c.postcode);
    EXPECT_EQ(p->city, c.city);
    EXPECT_EQ(postcode_start(c.line)->length, std::string_view(c.postcode).size());
  }
}

TEST(Address, ParseBlock) {
  struct Case {
    const char* block;
    ParsedAddress want;
  } cases[] = {
      {"Familie Lindenhof\nc/o Pflegeheim Sonnblick\nHauptstraße 5\nD-10115 Berlin\nDeutschland",
       {"Familie Lindenhof, c/o Pflegeheim Sonnblick", "Hauptstraße 5", "10115", "Berlin", "Deutschland"}},
      {"Musterweg 1, 8000 Zürich", {"", "Musterweg 1", "8000", "Zürich", ""}},
      {"CH-8000 Zürich", {"", "", "8000", "Zürich", "Schweiz"}},
      {"Hauptstr. 1\r\n1010 Wien\r\nAT", {"", "Hauptstr. 1", "1010", "Wien", "AT"}},
      {"Hauptstr. 1\nA-1010 Wien", {"", "Hauptstr. 1", "1010", "Wien", "Österreich"}},
      {"Familie Lindenhof\nHauptstraße 5", {"Familie Lindenhof", "Hauptstraße 5", "", "", "Deutschland"}},
      {"Max\nHauptstr. 5\nBerlin", {"Max", "Hauptstr. 5", "", "Berlin", "Deutschland"}},
      {"Frau Muster\nSchweiz", {"", "Frau Muster", "", "", "Schweiz"}},
      {"12345 Alt\n10115 Berlin", {"", "12345 Alt", "10115", "Berlin", "Deutschland"}},
      {"Hauptstr. 5\n10115 Berlin\nbitte klingeln\nDeutschland\nHinterhaus",
       {"bitte klingeln, Hinterhaus", "Hauptstr. 5", "10115", "Berlin", "Deutschland"}},
      {"  \n\t\n", {}},
      {"Anna, Weg 1", {"", "Anna, Weg 1", "", "", "Deutschland"}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_block(c.block), c.want) << c.block;
}

TEST(Address, Abroad) {
  struct Case {
    const char* block;
    std::optional<bool> want;
  } cases[] = {
      {"1010 Wien", true},
      {"10115 Berlin", false},
      {"A-1010 Wien", true},
      {"D-12345 Ort", false},
      {"10115 Berlin\nItalien", true},
      {"1010 Wien\nDeutschland", false},
      {"Hauptstraße 5\nBerlin", false},
      {"Via Roma 1\nItalien", true},
      {"12345 Ort\nIT", false},
      {"Hauptstraße 5", false},
      {"Weg 1, CH-8000 Zürich", true},
      {" \n ", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(is_abroad(c.block), c.want) << c.block;
}

}  // namespace
}  // namespace pelora::domain::address
