#include "store/accounting/bank_accounts.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

TEST(BankAccounts, ByFirmPositionAndId) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(13, true));
  auto seeded = execute_script(
      db.c(),
      "INSERT INTO bank_accounts (tenant_id, id, company_id, label, iban, bic, bank_name, is_default, position, "
      "qr_iban) VALUES "
      "('t1', 'b', 'f1', 'Spenden', 'DE02', '', '', 0, 2, ''), "
      "('t1', 'a', 'f1', 'Geschäftskonto', 'DE01', 'BIC1', 'Sparkasse', 1, 2, ''), "
      "('t1', 'z', 'f1', 'Alt', 'DE00', '', '', 0, 0, ''), "
      "('t1', 'c', 'ch', 'Konto', 'CH93', '', '', 1, 0, 'CH44'), "
      "('t2', 'x', 'f1', 'Fremd', 'DE99', '', '', 1, 0, '')");
  ASSERT_TRUE(seeded) << seeded.error().message();
  const auto ids = [](const std::vector<accounting::BankAccount>& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a.id);
    return out;
  };
  auto all = accounting::bank_accounts(db.store(), "t1").value();
  EXPECT_EQ(ids(all), (std::vector<std::string>{"c", "z", "a", "b"}));
  EXPECT_EQ(all[0].qr_iban, "CH44");
  EXPECT_EQ(all[2], (accounting::BankAccount{"a", "f1", "Geschäftskonto", "DE01", "BIC1", "Sparkasse", true, 2, ""}));
  EXPECT_EQ(ids(accounting::company_bank_accounts(db.store(), "t1", "f1").value()),
            (std::vector<std::string>{"z", "a", "b"}));
  EXPECT_TRUE(accounting::company_bank_accounts(db.store(), "t1", "none").value().empty());
  EXPECT_FALSE(accounting::bank_accounts(db.store(), "t2"));
}

}  // namespace
}  // namespace pelora::store
