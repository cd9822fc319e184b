#include "store/vehicles/carriers.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

TEST(Carriers, InCreationOrderWithTheLabelAsStored) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(14, true));
  auto seeded = execute_script(db.c(),
                               "INSERT INTO carriers (tenant_id, id, name, active, cooling_label, is_default, "
                               "created_at) VALUES "
                               "('t1', '0002', 'Sarg', 0, 'im Sarg', 0, 'x'), "
                               "('t1', '0001', 'Trage', 1, '', 1, 'x')");
  ASSERT_TRUE(seeded) << seeded.error().message();
  EXPECT_EQ(
      vehicles::carriers(db.store(), "t1").value(),
      (std::vector<vehicles::Carrier>{{"0001", "Trage", true, "", true}, {"0002", "Sarg", false, "im Sarg", false}}));
  // Names are unique regardless of letter case.
  EXPECT_FALSE(
      execute(db.c(), "INSERT INTO carriers (tenant_id, id, name, created_at) VALUES ('t1', '3', 'TRAGE', 'x')"));
  EXPECT_FALSE(vehicles::carriers(db.store(), "t2"));
}

}  // namespace
}  // namespace pelora::store
