#include "store/definitions/definitions.hpp"

#include <gtest/gtest.h>

#include "store/db/store.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

TEST(Definitions, VersionsActiveRowsAndTheMainProcessFirst) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(2));
  Connection& c = db.c();
  auto seeded = execute_script(
      c,
      "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) VALUES "
      "('t1', 'sf', 2, 'S', '{\"v\":2}', 'x'), ('t1', 'sf', 1, 'S', '{\"v\":1}', 'x'), "
      "('t1', 'vo', 1, 'V', '{}', 'x'), ('t1', 'an', 1, 'A', '{}', 'x');"
      "INSERT INTO active_definition (tenant_id, process, definition_id, definition_version, activated_at) VALUES "
      "('t1', 'vorsorge', 'vo', 1, 'x'), ('t1', 'sterbefall', 'sf', 2, 'x'), ('t1', 'anfrage', 'an', 1, 'x');");
  ASSERT_TRUE(seeded) << seeded.error().message();
  EXPECT_EQ(definitions::definition_json(c, "t1", "sf", 1).value(), "{\"v\":1}");
  auto missing = definitions::definition_json(c, "t1", "sf", 3);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(), "unknown definition `sf` version 3");
  EXPECT_EQ(definitions::versions(c, "t1", "sf").value(), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(definitions::active_version(c, "t1", "sf").value(), std::optional<std::uint32_t>(2));
  EXPECT_EQ(definitions::active_of_process(c, "t1", "keiner").value(), std::nullopt);
  auto all = definitions::all_active(c, "t1").value();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].process, "sterbefall");
  EXPECT_EQ(all[1].process, "anfrage");
  EXPECT_EQ(all[2].process, "vorsorge");
  // A version that a case runs on cannot be deleted.
  ASSERT_TRUE(execute(c,
                      "INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, clock, "
                      "created_at, updated_at) VALUES ('t1', 'c1', 'sf', 1, 1, 1, 'x', 'x')"));
  EXPECT_FALSE(execute(c, "DELETE FROM workflow_definitions WHERE tenant_id = 't1' AND id = 'sf' AND version = 1"));
}

}  // namespace
}  // namespace pelora::store
