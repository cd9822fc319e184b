#include "store/family/family_signatures.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store::family {
namespace {

class FamilySignatures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store_.open(17));
    ASSERT_TRUE(store_->enrol("t1", "server", false));
    auto seeded = execute_script(
        store_.c(),
        "INSERT INTO family_signature_requests (tenant_id, id, case_id, document_row_id, role, requested_by, "
        "requested_at, signed_at, ended_at) VALUES "
        "('t1', 'q1', 'c1', 'v2', 'Auftraggeber', 'u1', 'x', NULL, NULL), "
        "('t1', 'q2', 'c1', 'v2', 'Auftraggeber', 'u1', 'x', 'früher', NULL), "
        "('t1', 'q3', 'c1', 'v2', 'Auftraggeber', 'u1', 'x', NULL, 'zurück'), "
        "('t2', 'q4', 'c1', 'v2', 'Auftraggeber', 'u1', 'x', NULL, NULL);");
    ASSERT_TRUE(seeded) << seeded.error().debug();
  }

  testing::TempStore store_;
};

TEST_F(FamilySignatures, OnlyAnOpenRequestOfTheCaseAndVersionIsSigned) {
  struct Case {
    const char* id;
    const char* case_id;
    const char* version;
    std::optional<ErrorCode> error;
  };
  const Case cases[] = {
      {"q1", "c2", "v2", ErrorCode::UnknownFamilySignature},
      {"q1", "c1", "v1", ErrorCode::UnknownFamilySignature},
      {"q9", "c1", "v2", ErrorCode::UnknownFamilySignature},
      {"q2", "c1", "v2", ErrorCode::InvalidInput},
      {"q3", "c1", "v2", ErrorCode::InvalidInput},
      {"q1", "c1", "v2", std::nullopt},
      {"q1", "c1", "v2", ErrorCode::InvalidInput},  // signed just now
  };
  for (const Case& k : cases) {
    auto r = sign_family_request(store_.store(), "t1", k.id, k.case_id, k.version, "2026-05-01T10:00:00Z");
    if (k.error) {
      ASSERT_FALSE(r) << k.id;
      EXPECT_EQ(r.error().code(), *k.error) << k.id;
    } else {
      ASSERT_TRUE(r) << r.error().debug();
      EXPECT_EQ(r->signed_at, std::optional<std::string>("2026-05-01T10:00:00Z"));
    }
  }
  EXPECT_EQ(sign_family_request(store_.store(), "t1", "q2", "c1", "v2", "y").error().message(),
            "Diese Bitte um Unterschrift ist nicht mehr offen.");
  auto stored = signature_request(store_.c(), "t1", "q1").value();
  ASSERT_TRUE(stored);
  EXPECT_FALSE(stored->open());
  EXPECT_EQ(stored->role, "Auftraggeber");
  // Another tenant's request is not there for this one.
  EXPECT_FALSE(signature_request(store_.c(), "t1", "q4").value());
}

TEST_F(FamilySignatures, GuardedByTenantAndKeptOnTheServerOnly) {
  EXPECT_EQ(sign_family_request(store_.store(), "t2", "q4", "c1", "v2", "y").error().code(), ErrorCode::TenantMismatch);
  ASSERT_TRUE(store_->enrol("t1", "d1", true));
  EXPECT_EQ(sign_family_request(store_.store(), "t1", "q1", "c1", "v2", "y").error().code(), ErrorCode::ServerOnly);
}

}  // namespace
}  // namespace pelora::store::family
