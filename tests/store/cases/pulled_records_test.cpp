#include "store/cases/pulled_records.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

TEST(PulledRecords, DefinitionsReadable) {
  testing::use_tiny_definitions();
  EXPECT_TRUE(pull_definitions_readable({"{}", R"({"steps":[]})"}));
  EXPECT_FALSE(pull_definitions_readable({"{}", "not json"}));
}

}  // namespace
}  // namespace pelora::store
