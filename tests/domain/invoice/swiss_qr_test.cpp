#include "domain/invoice/swiss_qr.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

TEST(SwissQr, AccountKinds) {
  struct Case {
    const char* iban;
    bool swiss, qr;
  } cases[] = {
      {"CH44 3199 9123 0008 8901 2", true, true},
      {"ch44\t3199\u00a09123 0008 8901 2", true, true},
      {"CH93 0076 2011 6238 5295 7", true, false},
      {"CH44 3199 9123 0008 8901 3", false, false},
      {"LI21 0881 0000 2324 013A A", true, false},
      {"DE89 3704 0044 0532 0130 00", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_swiss_iban(c.iban), c.swiss) << c.iban;
    EXPECT_EQ(is_qr_iban(c.iban), c.qr) << c.iban;
  }
}

TEST(SwissQr, PrintGroups) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"ch4431999123000889012", "CH44 3199 9123 0008 8901 2"},
      {"210000000003139471430009017", "21 00000 00003 13947 14300 09017"},
      {"21 00000 00003 13947 14300 09017", "21 00000 00003 13947 14300 09017"},
      {"RF18539007547034", "RF18 5390 0754 7034"},
      {"RF1853900754703412345678901", "RF18 5390 0754 7034 1234 5678 901"},
      {"12345678901234567890123456", "1234 5678 9012 3456 7890 1234 56"},
      {"1234567890123456789012345678", "1234 5678 9012 3456 7890 1234 5678"},
      {"", ""},
      {"ÄÖÜß", "ÄÖÜS S"},
  };
  for (const auto& c : cases) EXPECT_EQ(group_reference(c.in), c.want) << c.in;
}

}  // namespace
}  // namespace pelora::domain
