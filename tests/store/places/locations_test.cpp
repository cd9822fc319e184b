#include "store/places/locations.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/store/store_fixture.hpp"

namespace pelora::store::places {
namespace {

TEST(Positions, OnlyFiniteInRangeWithAKnownSource) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::optional<double> lat, lon;
    const char* source;
    std::optional<Position> want;
  };
  const Case cases[] = {
      {48.1234567, 11.5, "hand", Position{48.123457, 11.5, PositionSource::Hand}},
      {-90.0, -180.0, "karte", Position{-90.0, -180.0, PositionSource::Karte}},
      {48.0, 11.0, "adresse", Position{48.0, 11.0, PositionSource::Adresse}},
      {91.0, 10.0, "karte", std::nullopt},
      {48.0, 180.5, "karte", std::nullopt},
      {48.0, 11.0, "", std::nullopt},
      {48.0, 11.0, "Hand", std::nullopt},
      {std::nullopt, 11.0, "hand", std::nullopt},
      {48.0, std::nullopt, "hand", std::nullopt},
      {kNaN, 11.0, "hand", std::nullopt},
      {48.0, std::numeric_limits<double>::infinity(), "hand", std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.source);
    EXPECT_EQ(position_of(k.lat, k.lon, k.source), k.want);
  }
  auto tiny = position_of(-0.0000001, -0.0000004, "hand");
  ASSERT_TRUE(tiny);
  EXPECT_FALSE(std::signbit(tiny->lat)) << "a rounded zero reads as plus zero";
  EXPECT_FALSE(std::signbit(tiny->lon));
}

class LocationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(21, true));
    ASSERT_TRUE(db_.run(
        "INSERT INTO locations (tenant_id, id, name, kind, address, active, created_at, osm_ref, map_name, map_kind, "
        "map_address, map_phone, map_category, contact_name, phones, emails, lat, lon, position_source, features, "
        "grave_kinds, works, jurisdiction, times, trips, rota, areas, cemetery_rules, ceremony_rules, "
        "crematorium_rules, town, website, fax, note) VALUES "
        // A damaged place: every JSON column unreadable, a half map link, no position.
        "('t1', 'p2', 'b-Ort', 'ohne-art', NULL, 0, 'x', NULL, 'Kirche', NULL, 'Weg 1', '0123', NULL, NULL, "
        "'kaputt', '{', 91, 10, 'karte', '[]', '{}', 'x', '{\"a\":1}', '[', '[', '1', 'x', 'nicht json', '7', "
        "'[]', '', NULL, NULL, NULL), "
        "('t1', 'p1', 'A-Friedhof', 'friedhof', 'Hauptstr. 1', 1, 'x', 'way/7', 'Waldfriedhof', 'friedhof', NULL, "
        "NULL, 'friedhof', 'Frau Ritter', '[{\"value\":\"0123\",\"label\":\"Büro\"}]', '[{\"value\":\"a@b.de\"}]', "
        "48.1234567, 11.5, 'hand', '{\"kapelle\":true,\"sitzplaetze\":80}', "
        "'[{\"key\":\"urne\",\"name\":\"Urnengrab\",\"anonymous\":false,\"funeral_kind\":\"feuer\"}]', "
        "'[{\"work\":\"grab-richten\",\"who\":\"friedhof\"}]', '[\"Nordstadt\",\"Südstadt\"]', '{}', '{}', '{}', "
        "'[{\"name\":\"Mitte\",\"towns\":[\"Nordstadt\"]}]', '{\"holidays\":true}', '{}', '{}', 'Nordstadt', "
        "'https://friedhof.example', '0124', 'Tor 2'), "
        "('t2', 'x1', 'Fremd', 'friedhof', NULL, 1, 'x', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '[]', '[]', "
        "NULL, NULL, '', '{}', '[]', '[]', '[]', '{}', '{}', '{}', '[]', '{}', '{}', '{}', '', NULL, NULL, NULL);"
        "INSERT INTO location_kinds (tenant_id, id, key, name, active, created_at, map_category, features, works) "
        "VALUES ('t1', 'k2', 'eigene', 'Eigene', 0, 'x', 'friedhof', 'kaputt', '{}'), "
        "('t1', 'k1', 'friedhof', 'Friedhof', 1, 'x', NULL, "
        "'[{\"key\":\"orgel\",\"label\":\"Orgel\",\"kind\":\"yes_no\"},"
        "{\"key\":\"musik\",\"label\":\"Musikanlage\",\"kind\":\"choice\",\"options\":[\"Keine\"]}]', "
        "'[{\"key\":\"grab-richten\",\"label\":\"Grab richten\"}]');"));
  }
  Store& store() { return db_.store(); }

  testing::TempStore db_;
};

TEST_F(LocationsTest, PlacesByNameWithTheirColumnsDecoded) {
  auto list = locations(store(), "t1");
  ASSERT_TRUE(list) << list.error().message();
  ASSERT_EQ(list->size(), 2u) << "only the tenant's own places";
  const Location& p = (*list)[0];
  EXPECT_EQ(p.id, "p1");
  EXPECT_EQ(p.address, "Hauptstr. 1");
  EXPECT_EQ(p.phones, (std::vector<ContactEntry>{{"0123", "Büro"}}));
  EXPECT_EQ(p.emails, (std::vector<ContactEntry>{{"a@b.de", std::nullopt}}));
  EXPECT_EQ(p.map_link, (MapLink{"Waldfriedhof", "friedhof", std::nullopt, std::nullopt, "friedhof"}));
  EXPECT_EQ(p.position, (Position{48.123457, 11.5, PositionSource::Hand}));
  EXPECT_EQ(p.features.size(), 2u);
  ASSERT_EQ(p.grave_kinds.size(), 1u);
  EXPECT_EQ(p.grave_kinds[0].funeral_kind, "feuer");
  ASSERT_EQ(p.works.size(), 1u);
  EXPECT_EQ(p.works[0].work, "grab-richten");
  EXPECT_EQ(p.jurisdiction, (std::vector<std::string>{"Nordstadt", "Südstadt"}));
  EXPECT_EQ(p.areas, (std::vector<domain::PlaceArea>{{"Mitte", {"Nordstadt"}}}));
  EXPECT_TRUE(p.cemetery_rules.holidays);
  EXPECT_EQ(p.town, "Nordstadt");
  EXPECT_EQ(p.website, "https://friedhof.example");
  EXPECT_EQ(p.fax, "0124");
  EXPECT_EQ(p.note, "Tor 2");
}

TEST_F(LocationsTest, AnUnreadablePlaceReadsWithEmptyValues) {
  const Location p = locations(store(), "t1").value()[1];
  EXPECT_EQ(p.id, "p2");
  EXPECT_EQ(p.kind, "ohne-art") << "a kind key without a kind row still reads";
  EXPECT_FALSE(p.active);
  EXPECT_EQ(p.map_link, std::nullopt) << "no map kind, no link";
  EXPECT_EQ(p.position, std::nullopt);
  EXPECT_TRUE(p.phones.empty());
  EXPECT_TRUE(p.emails.empty());
  EXPECT_TRUE(p.features.empty());
  EXPECT_TRUE(p.grave_kinds.empty());
  EXPECT_TRUE(p.works.empty());
  EXPECT_TRUE(p.jurisdiction.empty());
  EXPECT_TRUE(p.times.is_default());
  EXPECT_TRUE(p.trips.is_default());
  EXPECT_TRUE(p.areas.empty());
  EXPECT_TRUE(p.cemetery_rules.is_default()) << "bad cemetery rules read as the default rules";
  EXPECT_TRUE(p.ceremony_rules.is_default());
  EXPECT_TRUE(p.crematorium_rules.is_empty());
}

TEST_F(LocationsTest, AColumnOfTheWrongTypeFailsTheList) {
  ASSERT_TRUE(execute_script(db_.c(), "UPDATE locations SET lat = 'nord' WHERE id = 'p1';"));
  EXPECT_FALSE(locations(store(), "t1"));
  EXPECT_EQ(locations(store(), "t2").error().code(), ErrorCode::TenantMismatch);
}

TEST_F(LocationsTest, KindsByIdWithLenientFeatures) {
  auto kinds = location_kinds(store(), "t1");
  ASSERT_TRUE(kinds) << kinds.error().message();
  ASSERT_EQ(kinds->size(), 2u);
  const LocationKind& friedhof = (*kinds)[0];
  EXPECT_EQ(friedhof.key, "friedhof");
  EXPECT_EQ(friedhof.map_category, std::nullopt);
  EXPECT_EQ(friedhof.features, (std::vector<OwnField>{{"orgel", "Orgel", OwnFieldKind::yes_no, {}},
                                                      {"musik", "Musikanlage", OwnFieldKind::choice, {"Keine"}}}));
  EXPECT_EQ(friedhof.works, (std::vector<domain::PlaceWork>{{"grab-richten", "Grab richten"}}));
  const LocationKind& own = (*kinds)[1];
  EXPECT_FALSE(own.active);
  EXPECT_EQ(own.map_category, "friedhof");
  EXPECT_TRUE(own.features.empty());
  EXPECT_TRUE(own.works.empty());
}

}  // namespace
}  // namespace pelora::store::places
