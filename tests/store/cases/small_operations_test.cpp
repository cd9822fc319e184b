#include "store/cases/small_operations.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;

TEST(SmallOperations, RequestLabelsAndEntries) {
  using V = std::vector<std::string>;
  EXPECT_TRUE(all_not_requested({}));
  EXPECT_TRUE(all_not_requested({"Friedhof: Noch nicht angefragt", "Keine Anfrage nötig"}));
  EXPECT_FALSE(all_not_requested({"Offen"}));
  EXPECT_FALSE(all_not_requested({"Noch nicht angefragt", "angefragt"}));
  EXPECT_EQ(other_entries({"a", "b", "a"}, std::string("a")), V{"b"});
  EXPECT_EQ(other_entries({"a", "b"}, std::nullopt), (V{"a", "b"}));
  EXPECT_EQ(no_request_block_error().message(), "Dieser Ablauf kennt keine Anfrage mit Zusage.");
}

TEST(SmallOperations, RefFields) {
  domain::FieldDecl branch;
  branch.key = "case.branch";
  branch.type = domain::FieldKind::Ref;
  domain::FieldDecl compound;
  compound.key = "cremation.place";
  compound.type = domain::FieldKind::Suggest;
  compound.fields.push_back(branch);
  domain::FieldDecl text;
  text.key = "deceased.last_name";
  const domain::Schema schema({branch, compound, text});
  EXPECT_TRUE(has_ref_field(schema, "case.branch"));
  EXPECT_TRUE(has_ref_field(schema, "cremation.place"));
  EXPECT_FALSE(has_ref_field(schema, "deceased.last_name"));
  EXPECT_FALSE(has_ref_field(schema, "missing"));
}

using StoredFilesTest = CaseStoreTest;

TEST_F(StoredFilesTest, CountAndReadableDefinitions) {
  EXPECT_EQ(stored_file_count(c(), kTenant).value(), 0);
  exec("INSERT INTO vehicle_paper_files (tenant_id, sha256, bytes) VALUES ('t1', 'a', x'00'), ('t1', 'b', x'01')");
  EXPECT_EQ(stored_file_count(c(), kTenant).value(), 2);
  EXPECT_TRUE(pull_definitions_readable({"{}", R"({"steps":[]})"}));
  EXPECT_FALSE(pull_definitions_readable({"{}", "not json"}));
}

}  // namespace
}  // namespace pelora::store
