#include "store/rows/file_checks.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using StoredFilesTest = testing::CaseStoreTest;

TEST_F(StoredFilesTest, CountsAttachmentAndVehiclePaperFilesOfTheTenant) {
  EXPECT_EQ(stored_file_count(c(), kTenant).value(), 0);
  exec("INSERT INTO vehicle_paper_files (tenant_id, sha256, bytes) VALUES ('t1', 'a', x'00'), ('t1', 'b', x'01')");
  EXPECT_EQ(stored_file_count(c(), kTenant).value(), 2);
}

}  // namespace
}  // namespace pelora::store
