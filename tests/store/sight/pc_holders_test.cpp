#include "store/sight/pc_holders.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

TEST(PcHolders, HoldersSealKeysAndSealedItemsOfTheTenant) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(8, true));
  ASSERT_TRUE(db.run(
      "INSERT INTO pc_holders (tenant_id, person_id, email, name, visibility_json, last_seen, seal_key) VALUES "
      "('t1', 'p2', 'b@x', 'Bert', 'kaputt', 'x', 'k2'), ('t1', 'p1', 'a@x', 'Anna', '{\"areas\":{}}', 'x', NULL),"
      "('t1', 'p3', 'c@x', 'Cora', '[1]', 'x', 'k3'), ('t2', 'p0', 'z@x', 'Anna', NULL, 'x', 'k0');"
      "INSERT INTO sealed_items (tenant_id, id, kind, owner_id, sealed) VALUES "
      "('t1', 's2', 'case', 'p2', x'0102'), ('t1', 's1', 'case', 'p3', x''), ('t2', 's0', 'case', 'p0', x'00');"));
  const Tenant t = db.t1();

  auto holders = sight::pc_holders(t).value();
  ASSERT_EQ(holders.size(), 3u);
  EXPECT_EQ(holders[0].name, "Anna");
  EXPECT_EQ(holders[0].visibility_json, "{\"areas\":{}}");
  EXPECT_EQ(holders[1].visibility_json, std::nullopt) << "unreadable: no visibility, no error";
  EXPECT_EQ(holders[2].visibility_json, std::nullopt) << "a list is no visibility";
  EXPECT_TRUE(holders[1].extras);

  auto keyed = sight::holders_with_seal_key(t).value();
  ASSERT_EQ(keyed.size(), 2u);
  EXPECT_EQ(std::tuple(keyed[0].person_id, keyed[0].seal_key), std::tuple("p2", "k2"));
  EXPECT_EQ(keyed[1].person_id, "p3");

  auto sealed = sight::sealed_items(t).value();
  ASSERT_EQ(sealed.size(), 2u);
  EXPECT_EQ(sealed[0].id, "s1");
  EXPECT_EQ(sealed[1].sealed, (Bytes{1, 2}));
  EXPECT_EQ(sealed[1].owner_id, "p2");
}

}  // namespace
}  // namespace pelora::store
