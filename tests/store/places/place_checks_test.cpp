#include "store/places/place_checks.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store::places {
namespace {

class PlaceChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store_.open(13));
    ASSERT_TRUE(store_->enrol("t1", "d1", true));
    auto seeded = execute_script(
        c(),
        "INSERT INTO locations (tenant_id, id, name, kind, active, created_at, features, trips, rota) VALUES "
        "('t1', 'k1', 'Krematorium', 'krematorium', 1, 'x', '{\"a\":1}', '{\"t\":1}', '{}'), "
        "('t1', 'f1', 'Friedhof', 'friedhof', 0, 'x', '{}', '{}', '{\"r\":1}'), "
        "('t2', 'x1', 'Fremd', 'friedhof', 1, 'x', '{}', '{}', '{}');"
        "INSERT INTO branches (tenant_id, id, name, created_at) VALUES ('t1', 'b1', 'Mitte', 'x');"
        "INSERT INTO rooms (tenant_id, id, kind, branch_id, name, places, active, created_at) VALUES "
        "('t1', 'r1', 'kuehlraum', 'b1', 'Kühlraum', 4, 0, 'x');"
        "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) VALUES "
        "('t1', 'd', 1, 'D', '{}', 'x');"
        "INSERT INTO cases (tenant_id, id, definition_id, definition_version, number, revision, clock, created_at, "
        "updated_at, trashed_at) VALUES "
        "('t1', 'c1', 'd', 1, '2026-1', 0, 0, 'x', 'x', NULL), ('t1', 'c2', 'd', 1, '2026-3', 0, 0, 'x', 'x', NULL), "
        "('t1', 'c3', 'd', 1, '2026-2', 0, 0, 'x', 'x', NULL), ('t1', 'c4', 'd', 1, '2026-0', 0, 0, 'x', 'x', 'weg'), "
        "('t1', 'c5', 'd', 1, '2026-1a', 0, 0, 'x', 'x', NULL);"
        "INSERT INTO case_fields (tenant_id, case_id, key, value_json) VALUES "
        "('t1', 'c1', 'kuehlplatz', '\"A1\"'), ('t1', 'c2', 'kuehlplatz', '\"A1\"'), "
        "('t1', 'c3', 'kuehlplatz', '\"A1\"'), ('t1', 'c4', 'kuehlplatz', '\"A1\"'), "
        "('t1', 'c5', 'kuehlplatz', '\"A1\"'), ('t1', 'c5', 'abgeholt', 'true');");
    ASSERT_TRUE(seeded) << seeded.error().debug();
  }
  Connection& c() { return store_.c(); }

  testing::TempStore store_;
};

TEST_F(PlaceChecks, ExistenceOfPlacesBranchesAndRooms) {
  struct Case {
    const char* id;
    bool place;
    bool branch;
  };
  for (const Case& k : {Case{"k1", true, false}, Case{"b1", false, true}, Case{"x1", false, false},
                        Case{"zz", false, false}}) {
    EXPECT_EQ(place_exists(c(), "t1", k.id).value(), k.place) << k.id;
    EXPECT_EQ(branch_exists(c(), "t1", k.id).value(), k.branch) << k.id;
    EXPECT_EQ(place_or_branch_exists(c(), "t1", k.id).value(), k.place || k.branch) << k.id;
    EXPECT_EQ(check_task_place(c(), "t1", k.id).has_value(), k.place) << k.id;
  }
  EXPECT_EQ(check_task_place(c(), "t1", "x1").error().code(), ErrorCode::UnknownLocation);
  EXPECT_EQ(place_active(c(), "t1", "f1").value(), std::optional<bool>(false));
  EXPECT_EQ(place_active(c(), "t1", "x1").value(), std::nullopt);
  auto r1 = room(c(), "t1", "r1").value();
  ASSERT_TRUE(r1);
  EXPECT_EQ(r1->name, "Kühlraum");
  EXPECT_FALSE(r1->active);
  EXPECT_FALSE(room(c(), "t2", "r1").value());
}

TEST_F(PlaceChecks, FactsOfCrematoriaAndCemeteries) {
  auto crem = crematorium_facts(c(), "t1", "k1").value();
  ASSERT_TRUE(crem);
  EXPECT_EQ(crem->features, R"({"a":1})");
  EXPECT_EQ(crem->trips, R"({"t":1})");
  EXPECT_FALSE(crematorium_facts(c(), "t1", "f1").value());  // not a crematorium
  EXPECT_EQ(place_features(c(), "t1", "k1").value(), std::optional<std::string>(R"({"a":1})"));
  EXPECT_EQ(crematorium_rules(c(), "t1", "k1").value(), std::optional<std::string>("{}"));
  auto cem = cemetery_facts(c(), "t1", "f1").value();
  ASSERT_TRUE(cem);
  EXPECT_EQ(cem->rota, R"({"r":1})");
  EXPECT_FALSE(cemetery_facts(c(), "t1", "x1").value());
}

TEST_F(PlaceChecks, CoolingPlaceTakenByTheLowestLiveCaseThatHasNotLeft) {
  EXPECT_EQ(case_field_json(c(), "t1", "c1", "kuehlplatz").value(), std::optional<std::string>("\"A1\""));
  EXPECT_EQ(case_field_json(c(), "t1", "c1", "abgeholt").value(), std::nullopt);
  // c4 is trashed and c5 has left; c1 asks, so c3 holds the place before c2.
  auto other = case_holding(c(), "t1", "c1", "kuehlplatz", "\"A1\"", "abgeholt").value();
  ASSERT_TRUE(other);
  EXPECT_EQ(other->id, "c3");
  EXPECT_EQ(case_holding(c(), "t1", "c3", "kuehlplatz", "\"A1\"", "abgeholt").value()->id, "c1");
  EXPECT_FALSE(case_holding(c(), "t1", "c1", "kuehlplatz", "\"B2\"", "abgeholt").value());
}

}  // namespace
}  // namespace pelora::store::places
