#include "domain/invoice/leitweg.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

TEST(LeitwegId, ShapeAndCheckDigits) {
  const std::string wrong = "Leitweg-ID: Prüfziffer stimmt nicht";
  struct Case {
    const char* id;
    bool reported;
  } cases[] = {
      {"992-90009-96", false},
      {"991-33333TEST-33", false},
      {"991-33333test-33", false},
      {"  992-90009-96\t", false},
      {"992-90009-97", true},
      {"\u00a0992-90009-97 ", true},
      // Not the shape of a Leitweg-ID: accepted unchecked.
      {"", false},
      {"   ", false},
      {"992-90009", false},
      {"992--96", false},
      {"9-90009-96", false},
      {"1234567890123-90009-96", false},
      {"992-900ä9-96", false},
      {"992-90009-96-", false},
      {"992 -90009-97", false},
      {"Bestellung 4711", false},
  };
  for (const auto& c : cases) {
    auto m = validate_leitweg_id(c.id);
    EXPECT_EQ(m.has_value(), c.reported) << c.id;
    if (m) {
      EXPECT_EQ(*m, wrong);
    }
  }
}

TEST(Iban, Mod97) {
  struct Case {
    const char* iban;
    bool valid;
  } cases[] = {
      {"DE89 3704 0044 0532 0130 00", true},
      {"de89370400440532013000", true},
      {"DE89\u00a03704\u00a00044 0532\t0130 00", true},
      {"CH44 3199 9123 0008 8901 2", true},
      {"CH44 3199 9123 0008 8901 3", false},
      {"DE89 3704 0044 0532 0130 01", false},
      {"DE8937040044053", false},  // 15 characters, wrong check digits
      {"DE89370400440", false},    // too short
      {"DE89-3704-0044-0532-0130-00", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(iban_valid(c.iban), c.valid) << c.iban;
}

}  // namespace
}  // namespace pelora::domain
