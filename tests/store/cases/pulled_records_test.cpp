#include "store/cases/pulled_records.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

TEST(PulledRecords, DefinitionsReadable) {
  const DefinitionReader reader = testing::tiny_definitions();
  EXPECT_TRUE(pull_definitions_readable(reader, {"{}", R"({"steps":[]})"}));
  EXPECT_FALSE(pull_definitions_readable(reader, {"{}", "not json"}));
  EXPECT_FALSE(pull_definitions_readable(nullptr, {"{}"}));
}

}  // namespace
}  // namespace pelora::store
