#include "store/accounting/bank_accounts.hpp"

#include "store/db/column_table.hpp"

namespace pelora::store::accounting {
namespace {

constexpr auto kAccountRow = column_table(
    column<&BankAccount::id>("id"), column<&BankAccount::company_id>("company_id"),
    column<&BankAccount::label>("label"), column<&BankAccount::iban>("iban"), column<&BankAccount::bic>("bic"),
    column<&BankAccount::bank_name>("bank_name"), column<&BankAccount::is_default>("is_default"),
    column<&BankAccount::position>("position"), column<&BankAccount::qr_iban>("qr_iban"));

}  // namespace

Result<std::vector<BankAccount>> bank_accounts(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kAccountRow.select("FROM bank_accounts WHERE tenant_id = ?1 ORDER BY company_id, position, id"),
                    {tenant}, kAccountRow);
}

Result<std::vector<BankAccount>> company_bank_accounts(Store& store, std::string_view tenant,
                                                       std::string_view company_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(
      g->connection(),
      kAccountRow.select("FROM bank_accounts WHERE tenant_id = ?1 AND company_id = ?2 ORDER BY position, id"),
      {tenant, company_id}, kAccountRow);
}

}  // namespace pelora::store::accounting
