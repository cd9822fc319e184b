#include "store/masterdata/payers.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

class Payers : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(db_.open(11, true)); }
  void run(std::string_view sql) { ASSERT_TRUE(db_.run(sql)); }
  testing::TempStore db_;
};

TEST_F(Payers, ListedByNameWithRetiredOnesAndLenientFirmLists) {
  run("INSERT INTO payers (tenant_id, id, kind, name, e_invoice, active, company_ids, created_at, updated_at) VALUES "
      "('t1', 'p1', 'sozialamt', 'sozialamt Lörrach', 1, 1, '[\"f1\",\"b\"]', 'x', 'x'), "
      "('t1', 'p2', 'heim', 'Altenheim', 0, 0, 'kaputt', 'x', 'x'), "
      "('t1', 'p3', 'firma', 'Bauer', 0, 1, '{\"f1\":1}', 'x', 'x'), "
      "('t2', 'p9', 'firma', 'Anderer Mandant', 0, 1, '[]', 'x', 'x')");
  auto all = payers::all(db_.store(), "t1").value();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].id, "p2");
  EXPECT_FALSE(all[0].active);
  EXPECT_TRUE(all[0].company_ids.empty());
  EXPECT_EQ(all[1].id, "p3");
  EXPECT_TRUE(all[1].company_ids.empty());
  EXPECT_EQ(all[2].kind, "sozialamt");
  EXPECT_TRUE(all[2].e_invoice);
  EXPECT_EQ(all[2].company_ids, (std::vector<std::string>{"f1", "b"}));
  // The name is unique per tenant regardless of ASCII letter case.
  EXPECT_FALSE(execute(db_.c(),
                       "INSERT INTO payers (tenant_id, id, name, created_at, updated_at) "
                       "VALUES ('t1', 'p4', 'Sozialamt Lörrach', 'x', 'x')"));
  EXPECT_FALSE(payers::all(db_.store(), "t2"));
}

TEST_F(Payers, WhoPaysACase) {
  run("INSERT INTO case_payers (tenant_id, case_id, payer_id, reference, updated_at, other_recipient, delivery) "
      "VALUES ('t1', 'c1', NULL, '', 'x', '', 'email'), "
      "('t1', 'c2', NULL, 'AZ 1', 'x', '{\"name\":\"Erika Muster\",\"city\":\"Weil\"}', 'post'), "
      "('t1', 'c3', 'p1', 'AZ 2', 'x', '{\"name\":\"Erika Muster\"}', 'email'), "
      "('t1', 'c4', NULL, '', 'x', '{\"city\":\"Weil\"}', 'email')");
  OtherRecipient erika{"Erika Muster", "", "", "", "Weil", "", ""};
  struct Case {
    const char* case_id;
    payers::CasePayer data;
    std::optional<payers::ChosenPayer> chosen;
  };
  const Case cases[] = {
      {"c0", {std::nullopt, std::nullopt, "", "email"}, std::nullopt},
      {"c1", {std::nullopt, std::nullopt, "", "email"}, std::nullopt},
      {"c2", {std::nullopt, erika, "AZ 1", "post"}, std::nullopt},
      {"c3", {"p1", std::nullopt, "AZ 2", "email"}, payers::ChosenPayer{"c3", "p1", "AZ 2"}},
      {"c4", {std::nullopt, std::nullopt, "", "email"}, std::nullopt},  // a recipient without a name
  };
  for (const auto& k : cases) {
    EXPECT_EQ(payers::of_case(db_.store(), "t1", k.case_id).value(), k.data) << k.case_id;
    EXPECT_EQ(payers::chosen(db_.store(), "t1", k.case_id).value(), k.chosen) << k.case_id;
  }
}

}  // namespace
}  // namespace pelora::store
