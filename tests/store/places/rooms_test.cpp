#include "store/places/rooms.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store::places {
namespace {

// A device store of tenant "t1" holding `rows`.
::testing::AssertionResult seeded(testing::TempStore& db, const char* rows) {
  if (auto opened = db.open(19, true); !opened) return opened;
  auto ran = execute_script(db.c(), rows);
  if (!ran) return ::testing::AssertionFailure() << ran.error().message();
  return ::testing::AssertionSuccess();
}

TEST(RoomKinds, ExactWordsElseCoolingRoom) {
  struct Case {
    const char* stored;
    RoomKind kind;
  };
  for (const Case& k :
       {Case{"kuehlraum", RoomKind::Kuehlraum}, Case{"abschiedsraum", RoomKind::Abschiedsraum},
        Case{"sonstiger", RoomKind::Sonstiger}, Case{"Sonstiger", RoomKind::Kuehlraum}, Case{"", RoomKind::Kuehlraum}})
    EXPECT_EQ(room_kind_of(k.stored), k.kind) << k.stored;
}

TEST(Rooms, OrderedByBranchPlacePositionAndNaturalNameWithLenientColumns) {
  testing::TempStore store;
  ASSERT_TRUE(seeded(
      store,
      "INSERT INTO rooms (tenant_id, id, kind, branch_id, location_id, name, places, active, created_at, layout, "
      "position, company_ids, page_row, page_column) VALUES "
      "('t1', 'r1', 'kuehlraum', 'b2', NULL, 'Raum 10', 2, 1, 'x', 'kaputt', NULL, 'x', 1, NULL), "
      "('t1', 'r2', 'kuehlraum', 'b2', NULL, 'Raum 9', 2, 1, 'x', '{\"columns\":1,\"rows\":1,\"cells\":[1]}', "
      "NULL, '[\"f2\"]', 2, 3), "
      "('t1', 'r3', 'abschiedsraum', 'b1', NULL, 'Z', 0, 0, 'x', NULL, 5, '[]', NULL, NULL), "
      "('t1', 'r4', 'sonstiger', NULL, 'p1', 'A', 0, 1, 'x', NULL, NULL, '[]', NULL, NULL), "
      "('t1', 'r5', 'abschiedsraum', 'b2', NULL, 'Zimmer', 0, 1, 'x', NULL, 1, '[]', NULL, NULL);"));
  auto list = rooms(store.store(), "t1").value();
  std::vector<std::string> ids;
  for (const Room& r : list) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"r4", "r3", "r5", "r2", "r1"}));

  const Room& r1 = list[4];
  EXPECT_EQ(r1.layout, std::nullopt);
  EXPECT_TRUE(r1.company_ids.empty());
  EXPECT_EQ(r1.page_cell, std::nullopt);
  const Room& r2 = list[3];
  ASSERT_TRUE(r2.layout);
  EXPECT_EQ(r2.layout->columns, 1u);
  EXPECT_EQ(r2.company_ids, std::vector<std::string>{"f2"});
  EXPECT_EQ(r2.page_cell, (PageCell{2, 3}));
  EXPECT_EQ(list[1].kind, RoomKind::Abschiedsraum);
  EXPECT_FALSE(list[1].active);

  EXPECT_EQ(rooms(store.store(), "t2").error().code(), ErrorCode::TenantMismatch);
}

TEST(GraveKinds, CatalogueById) {
  testing::TempStore store;
  ASSERT_TRUE(seeded(store,
                     "INSERT INTO grave_kinds (tenant_id, id, key, name, anonymous, active, created_at, "
                     "funeral_kind) VALUES ('t1', 'g2', 'urne', 'Urnengrab', 0, 1, 'x', 'feuer'), "
                     "('t1', 'g1', 'anonym', 'Anonym', 1, 0, 'x', NULL);"));
  EXPECT_EQ(grave_kind_catalogue(store.store(), "t1").value(),
            (std::vector<GraveKindRow>{{"g1", "anonym", "Anonym", true, false, std::nullopt},
                                       {"g2", "urne", "Urnengrab", false, true, "feuer"}}));
}

}  // namespace
}  // namespace pelora::store::places
