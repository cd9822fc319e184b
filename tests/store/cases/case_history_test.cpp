#include "store/cases/case_history.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using CaseHistoryTest = testing::CaseStoreTest;

TEST_F(CaseHistoryTest, PurgedRefusedAndSavepointOrigins) {
  add_case("orig", "2026-03-01T10:00:00Z", {}, "sterbefall", std::string("26-0001"));
  add_case("copy");
  exec("INSERT INTO case_savepoints (tenant_id, id, origin_case_id, case_id, name, created_at, created_by,"
       " image_json) VALUES ('t1', 'sp1', 'orig', 'orig', 'Vor der Feier', 'x', 'p', '{}'),"
       " ('t1', 'sp2', 'gone', 'gone', 'Alt', 'x', 'p', '{}')");
  exec("INSERT INTO case_savepoint_copies (tenant_id, case_id, origin_case_id, savepoint_id)"
       " VALUES ('t1', 'copy', 'orig', 'sp1'), ('t1', 'copy2', 'gone', 'sp2'), ('t1', 'stray', 'x', 'none')");
  exec("INSERT INTO purged_cases (tenant_id, id, number, purged_at) VALUES ('t1', 'p', '25-0001', 'x')");
  exec("INSERT INTO refused_cases (tenant_id, case_id, refused_at) VALUES ('t1', 'orig', 'x')");

  EXPECT_EQ(savepoint_origins(t1()).value(),
            (SavepointOrigins{{"copy", {"Vor der Feier", std::string("26-0001")}}, {"copy2", {"Alt", std::nullopt}}}));
  EXPECT_TRUE(case_purged(t1(), "p").value());
  EXPECT_FALSE(case_purged(t1(), "orig").value());
  EXPECT_TRUE(case_refused(t1(), "orig").value());
  EXPECT_FALSE(case_refused(t1(), "copy").value());
}

}  // namespace
}  // namespace pelora::store
