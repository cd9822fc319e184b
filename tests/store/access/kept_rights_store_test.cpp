// A person's kept rights in the meta table and forgetting a person.
#include "store/access/kept_rights_store.hpp"

#include <gtest/gtest.h>

#include "store/db/meta.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

TEST(KeptRightsStore, KeepLoadAndForget) {
  auto c = testing::memory_connection();
  ASSERT_TRUE(execute_script(*c,
                             "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                             "CREATE TABLE pc_holders (tenant_id TEXT, person_id TEXT);"
                             "INSERT INTO pc_holders VALUES ('t1', 'p1'), ('t1', 'p2');"));
  EXPECT_EQ(kept_rights(*c, "p1").value(), std::nullopt);

  KeptRights kept;
  kept.rights.levels = {{"faelle", "bearbeiten"}};
  kept.roles = {"r1"};
  ASSERT_TRUE(keep_rights(*c, "p1", kept));
  EXPECT_EQ(meta::get(*c, "rights:p1").value(),
            R"({"rights":{"levels":{"faelle":"bearbeiten"},"rights":[],"reach":{},"right_reach":{},"create":[]},)"
            R"("roles":["r1"],"access":null})");
  auto back = kept_rights(*c, "p1").value();
  ASSERT_TRUE(back);
  EXPECT_EQ(write_kept_rights(*back), write_kept_rights(kept));

  kept.roles.clear();
  ASSERT_TRUE(keep_rights(*c, "p1", kept));
  EXPECT_TRUE(kept_rights(*c, "p1").value()->roles.empty());

  ASSERT_TRUE(meta::set(*c, "rights:p2", R"({"roles":["a"],"access":null})"));
  auto refused = kept_rights(*c, "p2");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().message(), "encoding: missing field `rights` at line 1 column 29");

  ASSERT_TRUE(forget_pc_holder(*c, "t1", "p1"));
  EXPECT_EQ(kept_rights(*c, "p1").value(), std::nullopt);
  EXPECT_EQ(query_rows(*c, "SELECT person_id FROM pc_holders", {}, col_text).value(),
            (std::vector<std::string>{"p2"}));
}

}  // namespace
}  // namespace pelora::store
