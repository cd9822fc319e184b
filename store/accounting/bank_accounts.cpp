#include "store/accounting/bank_accounts.hpp"

namespace pelora::store::accounting {
namespace {

constexpr std::string_view kColumns =
    "SELECT id, company_id, label, iban, bic, bank_name, is_default, position, qr_iban FROM bank_accounts ";

Result<BankAccount> map_account(const Row& r) {
  Columns k(r);
  BankAccount a{k.text(0), k.text(1), k.text(2), k.text(3), k.text(4), k.text(5), k.flag(6), k.integer(7), k.text(8)};
  return k.done(std::move(a));
}

}  // namespace

Result<std::vector<BankAccount>> bank_accounts(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    std::string(kColumns) + "WHERE tenant_id = ?1 ORDER BY company_id, position, id", {tenant},
                    map_account);
}

Result<std::vector<BankAccount>> company_bank_accounts(Store& store, std::string_view tenant,
                                                       std::string_view company_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    std::string(kColumns) + "WHERE tenant_id = ?1 AND company_id = ?2 ORDER BY position, id",
                    {tenant, company_id}, map_account);
}

}  // namespace pelora::store::accounting
