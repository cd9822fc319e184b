#include "store/cases/ref_fields.hpp"

#include <gtest/gtest.h>

namespace pelora::store {
namespace {

TEST(RefFields, DirectAndInsideACompoundField) {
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

}  // namespace
}  // namespace pelora::store
