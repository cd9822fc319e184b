#include "store/appointments/travel_times.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;

TEST(PositionKey, RoundsToFourDecimals) {
  struct Case {
    double lat, lon;
    const char* key;
  };
  const Case cases[] = {
      {48.1374, 11.5755, "48.1374,11.5755"},
      {-0.5, 0, "-0.5000,0.0000"},
      {-0.00004, 0.00005, "0.0000,0.0001"},
      {48.13744, 11.57546, "48.1374,11.5755"},
      {std::nan(""), 1e300, "0.0000,922337203685477.5807"},
  };
  for (const Case& k : cases) EXPECT_EQ(position_key(k.lat, k.lon), k.key) << k.key;
}

TEST(EstimateTravel, StraightLineAtFiftyPlusFive) {
  // 10 km along a meridian.
  const double ten_km_in_degrees = 10000.0 / (12742000.0 / 2.0) * 180.0 / 3.14159265358979323846;
  EXPECT_EQ(estimate_travel({48, 11}, {48 + ten_km_in_degrees, 11}), (TravelTime{21, 13000, true}));
  const double m150 = 150.0 / (12742000.0 / 2.0) * 180.0 / 3.14159265358979323846;
  EXPECT_EQ(estimate_travel({48, 11}, {48 + m150, 11}), (TravelTime{0, 0, true}));
}

using TravelTimesTest = CaseStoreTest;

TEST_F(TravelTimesTest, StoredDriveServesBothDirections) {
  exec("INSERT INTO travel_times (tenant_id, from_key, to_key, minutes, meters, fetched_at)"
       " VALUES ('t1', '48.2000,11.6000', '48.1374,11.5755', 17, 9100, 'x')");
  const Position a{48.13744, 11.57551}, b{48.2, 11.6};
  EXPECT_EQ(travel_time(store(), kTenant, a, b).value(), (TravelTime{17, 9100, false}));
  EXPECT_EQ(travel_time(store(), kTenant, b, a).value(), (TravelTime{17, 9100, false}));
  EXPECT_TRUE(travel_time(store(), kTenant, a, {49, 12}).value().estimated);
  exec("UPDATE travel_times SET minutes = -1");
  EXPECT_EQ(travel_time(store(), kTenant, a, b).error().code(), ErrorCode::Sqlite);
}

}  // namespace
}  // namespace pelora::store
