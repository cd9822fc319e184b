#include "store/masterdata/branches.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

class Branches : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(24, true));
    auto r = execute_script(
        db_.c(),
        "INSERT INTO branches (tenant_id, id, name, created_at, street, postcode, city, phone, email, short_name, "
        "company_id, bank_account_id, lat, lon, position_source, transfer_pricing, transfers_to) VALUES "
        "('t1', 'b2', 'Mitte', 'x', 'Hauptstr. 1', '10115', 'Berlin', '030', 'm@x.de', 'M', 'f2', 'k1', "
        "52.5200004, 13.4049996, 'karte', '{\"product_id\":\"p1\",\"fixed_cents\":9000}', 'l7'), "
        "('t1', 'b1', 'Nord', 'x', '', '', '', '', '', '', 'f1', NULL, 52.5, NULL, 'hand', 'kaputt', NULL), "
        "('t1', 'b3', 'Ost', 'x', '', '', '', '', '', '', 'f1', NULL, 1, 2, '', '', NULL), "
        "('t2', 'b9', 'Fremd', 'x', '', '', '', '', '', '', 'f1', NULL, NULL, NULL, '', '', NULL);");
    ASSERT_TRUE(r) << r.error().message();
  }
  testing::TempStore db_;
};

TEST_F(Branches, ABranchByIdAndTheListByName) {
  auto mitte = branches::branch(db_.store(), "t1", "b2").value();
  ASSERT_TRUE(mitte);
  domain::TransferPricing pricing;
  pricing.product_id = "p1";
  pricing.fixed_cents = 9000;
  EXPECT_EQ(*mitte,
            (branches::BranchRecord{"b2", "Mitte", "Hauptstr. 1", "10115", "Berlin", "030", "m@x.de", "M", "f2", "k1",
                                    places::Position{52.52, 13.405, places::PositionSource::Karte}, pricing, "l7"}));
  // Half a position, or one without a source, is none; pricing that does not
  // read is no pricing.
  auto nord = branches::branch_by_id(db_.c(), "t1", "b1").value().value();
  EXPECT_EQ(nord.position, std::nullopt);
  EXPECT_EQ(nord.transfer_pricing, domain::TransferPricing{});
  EXPECT_EQ(branches::branch_by_id(db_.c(), "t1", "b3").value().value().position, std::nullopt);
  EXPECT_EQ(branches::branch_by_id(db_.c(), "t1", "b9").value(), std::nullopt);
  EXPECT_TRUE(branches::branch(db_.store(), "t2", "b9").error().is(ErrorCode::TenantMismatch));

  std::vector<std::string> names;
  const auto list = branches::all(db_.store(), "t1").value();
  for (const auto& b : list) names.push_back(b.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Mitte", "Nord", "Ost"}));
  // One row that does not read fails the list.
  ASSERT_TRUE(execute_script(db_.c(), "UPDATE branches SET lat = 'weit' WHERE id = 'b3'"));
  EXPECT_TRUE(branches::list_branches(db_.c(), "t1").error().is(ErrorCode::Sqlite));
}

}  // namespace
}  // namespace pelora::store
