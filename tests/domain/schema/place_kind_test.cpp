#include "domain/schema/place_kind.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

TEST(PlaceKinds, LabelsCategoriesAndOrder) {
  EXPECT_EQ(place_kinds().size(), 21u);
  EXPECT_EQ(place_kind_label("werkstatt"), "Autohaus/Werkstatt");
  EXPECT_EQ(place_kind_label("eigenes"), "eigenes");
  EXPECT_EQ(place_kind_map_category("rechtsmedizin", "x"), std::nullopt);
  EXPECT_EQ(place_kind_map_category("friedhof", std::nullopt), "friedhof");
  EXPECT_EQ(place_kind_map_category("eigenes", "x"), "x");
  EXPECT_FALSE(place_kind_info("Friedhof"));

  struct Case {
    std::string_view a, b;
    int expected;
  };
  const Case cases[] = {{"krankenhaus", "friedhof", -1},
                        {"musiker", "aaa", -1},
                        {"zz", "ab", 1},
                        {"ab", "abc", -1},
                        {"kirche", "kirche", 0}};
  for (const Case& c : cases) EXPECT_EQ(place_kind_order(c.a, c.b), c.expected) << c.a << " " << c.b;
}

}  // namespace
}  // namespace pelora::domain
