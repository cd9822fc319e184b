#include "domain/invoice/amount_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pelora::domain {
namespace {

TEST(AmountText, Currencies) {
  struct Case {
    std::int64_t cents;
    const char* currency;
    const char* with;
    const char* alone;
  } cases[] = {
      {0, "EUR", "0,00 €", "0,00"},
      {0, "CHF", "CHF 0.00", "0.00"},
      {123450, "EUR", "1.234,50 €", "1.234,50"},
      {123450, "CHF", "CHF 1\u2019234.50", "1\u2019234.50"},
      {123456789, "EUR", "1.234.567,89 €", "1.234.567,89"},
      {123456789, "CHF", "CHF 1\u2019234\u2019567.89", "1\u2019234\u2019567.89"},
      {-5, "CHF", "CHF -0.05", "-0.05"},
      {99900, "CHF", "CHF 999.00", "999.00"},
      {-1205, "EUR", "-12,05 €", "-12,05"},
      {-123456, "EUR", "-1.234,56 €", "-1.234,56"},
      {-100000, "EUR", "-1.000,00 €", "-1.000,00"},
      {-150, "EUR", "-1,50 €", "-1,50"},
      {100000000, "CHF", "CHF 1\u2019000\u2019000.00", "1\u2019000\u2019000.00"},
      {123450, "USD", "1.234,50 USD", "1.234,50"},
      {123450, "chf", "1.234,50 chf", "1.234,50"},
      {123450, "EUR ", "1.234,50 EUR ", "1.234,50"},
      {123450, "", "1.234,50 ", "1.234,50"},
      {std::numeric_limits<std::int64_t>::min(), "EUR", "-92.233.720.368.547.758,08 €", "-92.233.720.368.547.758,08"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(amount_with_currency(c.cents, c.currency), c.with) << c.cents;
    EXPECT_EQ(format_amount(c.cents, c.currency), c.with);
    EXPECT_EQ(amount_text(c.cents, c.currency), c.alone) << c.cents;
  }
}

TEST(AmountText, GroupsAndPercent) {
  EXPECT_EQ(group_thousands(0, "."), "0");
  EXPECT_EQ(group_thousands(999, "."), "999");
  EXPECT_EQ(group_thousands(1000, "."), "1.000");
  EXPECT_EQ(group_thousands(1234567, "."), "1.234.567");
  EXPECT_EQ(group_thousands(-123456, "."), "-123.456");
  struct Case {
    std::uint32_t bp;
    const char* want;
  } cases[] = {{1900, "19 %"}, {0, "0 %"},     {770, "7,7 %"},   {810, "8,1 %"},    {260, "2,6 %"},
               {205, "2,05 %"}, {5, "0,05 %"}, {1000, "10 %"},  {1010, "10,1 %"}, {1001, "10,01 %"}};
  for (const auto& c : cases) EXPECT_EQ(percent_text(c.bp), c.want) << c.bp;
}

TEST(MapPosition, GeoPointAndSource) {
  EXPECT_TRUE(geo_point(90, 180));
  EXPECT_TRUE(geo_point(-90, -180));
  EXPECT_FALSE(geo_point(90.0000001, 0));
  EXPECT_FALSE(geo_point(0, 180.5));
  EXPECT_FALSE(geo_point(std::nan(""), 0));
  EXPECT_FALSE(geo_point(0, INFINITY));
  EXPECT_EQ(geo_point(1, 200).error().message(), "Ungültige Lage.");
  EXPECT_EQ(*geo_point(48.12345678, 11.5), (GeoPoint{48.123457, 11.5}));
  auto zero = *geo_point(-0.0000001, 0);
  EXPECT_EQ(zero.latitude, 0.0);
  EXPECT_FALSE(std::signbit(zero.latitude));

  EXPECT_EQ(map_position(52.5, 13.4, "karte"), (MapPosition{{52.5, 13.4}, PositionSource::Karte}));
  EXPECT_EQ(map_position(52.5, 13.4, "adresse")->source, PositionSource::Adresse);
  EXPECT_EQ(map_position(52.5, 13.4, "hand")->source, PositionSource::Hand);
  EXPECT_FALSE(map_position(52.5, std::nullopt, "karte"));
  EXPECT_FALSE(map_position(52.5, 13.4, "Karte"));
  EXPECT_FALSE(map_position(95, 13.4, "karte"));
}

TEST(MapPosition, KeysAndTravel) {
  EXPECT_EQ(position_key(52.52, 13.405), "52.5200,13.4050");
  EXPECT_EQ(position_key(-33.8679, 151.2073), "-33.8679,151.2073");
  EXPECT_EQ(position_key(-0.00004, 0), "0.0000,0.0000");
  EXPECT_EQ(position_key(std::nan(""), 1), "0.0000,1.0000");
  EXPECT_EQ(position_key(1e300, -1e300), "922337203685477.5807,-922337203685477.5808");

  EXPECT_EQ(travel_estimate(52.5, 13.4, 52.5, 13.4), (TravelEstimate{0, 0}));
  // About 150 m apart.
  EXPECT_EQ(travel_estimate(52.5, 13.4, 52.50135, 13.4), (TravelEstimate{0, 0}));
  // 10 km along a meridian: 10 km / (π × 12742 km) × 360°.
  double ten_km = 10.0 / (M_PI * 12742.0) * 360.0;
  auto t = travel_estimate(0, 0, ten_km, 0);
  EXPECT_EQ(t.metres, 13000u);
  EXPECT_EQ(t.minutes, 21u);
}

}  // namespace
}  // namespace pelora::domain
