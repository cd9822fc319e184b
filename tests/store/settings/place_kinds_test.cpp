// Own fields per kind of record and the works of place kinds and places.
#include "store/settings/place_kinds.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;
using PlaceKindsTest = CaseStoreTest;

TEST_F(PlaceKindsTest, OwnFieldsReadWholeOrNotAtAll) {
  EXPECT_TRUE(own_fields(store(), kTenant, "vehicle").value().empty()) << "no row";
  exec(R"(INSERT INTO own_field_sets (tenant_id, entity, fields) VALUES
          ('t1', 'vehicle', '[{"key":"farbe","label":"Farbe","kind":"yes_no"},{"label":"Art","kind":"choice","options":["a","b"]}]'),
          ('t1', 'staff', '[{"key":"k","label":"Gut","kind":"text"},{"key":"x","kind":"text"}]'),
          ('t1', 'room', '{"key":"k","label":"L","kind":"text"}'))");
  EXPECT_EQ(own_fields(store(), kTenant, "vehicle").value(),
            (std::vector<OwnField>{{"farbe", "Farbe", OwnFieldKind::yes_no, {}},
                                   {"", "Art", OwnFieldKind::choice, {"a", "b"}}}));
  // A refused element gives no own fields at all, never a part of them.
  EXPECT_TRUE(own_fields(store(), kTenant, "staff").value().empty());
  EXPECT_TRUE(own_fields(store(), kTenant, "room").value().empty());
  EXPECT_TRUE(own_fields(store(), "t2", "vehicle").error().is(ErrorCode::TenantMismatch));
}

TEST_F(PlaceKindsTest, WorksOfKindsAndPlaces) {
  exec(R"(INSERT INTO location_kinds (tenant_id, id, key, name, active, created_at, features, works) VALUES
          ('t1', 'k1', 'friedhof', 'Friedhof', 1, 'x', '[{"key":"f","label":"Gräberfeld","kind":"text"}]',
           '[{"key":"grab-oeffnen","label":"Grab öffnen"}]'),
          ('t1', 'k2', 'kirche', 'andachtsraum', 0, 'x', '[{"label":"ohne Art"}]', 'kein json'))");
  exec(R"(INSERT INTO locations (tenant_id, id, name, kind, created_at, works) VALUES
          ('t1', 'p1', 'Waldfriedhof', 'friedhof', 'x', '[{"work":"grab-oeffnen","who":"friedhof"}]'),
          ('t1', 'p2', 'Kapelle', 'kirche', 'x', '[{"who":"friedhof"}]'),
          ('t1', 'p3', 'Ohne Art', 'unbekannt', 'x', '[]'))");
  EXPECT_EQ(kind_works(store(), kTenant, "friedhof").value().size(), 1u);
  EXPECT_TRUE(kind_works(store(), kTenant, "kirche").value().empty());
  EXPECT_TRUE(kind_works(store(), kTenant, "keine").value().empty());

  auto p1 = kind_and_works(store(), kTenant, "p1").value();
  ASSERT_TRUE(p1);
  EXPECT_EQ(p1->kind, "friedhof");
  EXPECT_EQ(p1->works, (std::vector<domain::PlaceWorkAssignment>{{"grab-oeffnen", domain::WhoFriedhof{}}}));
  EXPECT_EQ(p1->catalogue.size(), 1u);
  auto p2 = kind_and_works(store(), kTenant, "p2").value();
  ASSERT_TRUE(p2);
  EXPECT_TRUE(p2->works.empty());
  EXPECT_TRUE(kind_and_works(store(), kTenant, "p3").value()->catalogue.empty());
  EXPECT_EQ(kind_and_works(store(), kTenant, "p9").value(), std::nullopt);
}

}  // namespace
}  // namespace pelora::store
