#include "store/places/grave_kinds.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "store/places/rooms.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store::places {
namespace {

constexpr const char* kPlaces =
    "INSERT INTO locations (tenant_id, id, name, kind, created_at, grave_kinds) VALUES "
    "('t1', 'p1', 'A-Friedhof', 'friedhof', 'x', "
    "'[{\"key\":\"urne\",\"name\":\"Urnengrab\",\"funeral_kind\":\"feuer\"},{\"key\":\"reihe\",\"name\":\"Reihengrab\"}"
    "]'), "
    "('t1', 'p2', 'B-Friedhof', 'friedhof', 'x', "
    "'[{\"key\":\"reihe\",\"name\":\"Reihe (B)\"},{\"key\":\"anonym\",\"name\":\"Anonym\",\"anonymous\":true},"
    "{\"key\":\"\",\"name\":\"Ohne Schlüssel\"}]'), "
    "('t1', 'p3', 'C-Friedhof', 'friedhof', 'x', 'kaputt');"
    "INSERT INTO grave_kinds (tenant_id, id, key, name, created_at) VALUES ('t1', 'g0', 'u1', 'URNENGRAB', 'x');";

TEST(SeedGraveKinds, TheServerAddsWhatItsPlacesOfferOnce) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(23, false));
  ASSERT_TRUE(execute_script(
      db.c(), std::string(kPlaces) + "INSERT OR REPLACE INTO meta (key, value) VALUES ('change_seq', '41');"));
  auto added = seed_grave_kinds(db.store(), "t1");
  ASSERT_TRUE(added) << added.error().message();
  EXPECT_EQ(*added, 2) << "Urnengrab is known by its name, the second reihe by its key";
  auto catalogue = grave_kind_catalogue(db.store(), "t1").value();
  ASSERT_EQ(catalogue.size(), 3u);
  std::vector<std::string> keys;
  for (const GraveKindRow& g : catalogue) keys.push_back(g.key + (g.anonymous ? "*" : ""));
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"anonym*", "reihe", "u1"}));
  EXPECT_EQ(
      query_row(db.c(), "SELECT group_concat(DISTINCT change_seq) FROM grave_kinds WHERE id <> 'g0'", {}, col_text)
          .value(),
      "42");
  EXPECT_EQ(query_row(db.c(), "SELECT value FROM meta WHERE key = 'change_seq'", {}, col_text).value(), "42");

  EXPECT_EQ(seed_grave_kinds(db.store(), "t1").value(), 0);
  EXPECT_EQ(query_row(db.c(), "SELECT value FROM meta WHERE key = 'change_seq'", {}, col_text).value(), "42")
      << "nothing added, the counter stays";
  EXPECT_EQ(seed_grave_kinds(db.store(), "t2").error().code(), ErrorCode::TenantMismatch);
}

TEST(SeedGraveKinds, ADeviceAddsNothing) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(24, true));
  ASSERT_TRUE(execute_script(db.c(), kPlaces));
  EXPECT_EQ(seed_grave_kinds(db.store(), "t1").value(), 0);
  EXPECT_EQ(grave_kind_catalogue(db.store(), "t1").value().size(), 1u);
}

}  // namespace
}  // namespace pelora::store::places
