#include "store/mail/mail_accounts.hpp"

#include <algorithm>

#include "store/db/column_table.hpp"
#include "support/json/value.hpp"

namespace pelora::store {
namespace {

// A JSON list of ids; anything else reads as the empty list.
std::vector<std::string> id_list(const std::string& text) {
  std::vector<std::string> out;
  auto v = json::parse(text);
  if (!v || !v->is_array()) return out;
  for (const auto& e : v->as_array()) {
    if (e.is_string()) out.push_back(e.as_string());
  }
  return out;
}

bool holds(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

constexpr auto kMailAccountRow = column_table(
    column<&MailAccount::id>("id"), column<&MailAccount::name>("name"), column<&MailAccount::host>("host"),
    column<&MailAccount::port>("port"), column<&MailAccount::security>("security"),
    column<&MailAccount::username>("username"), column<&MailAccount::password>("password"),
    column<&MailAccount::from_address>("from_address"), column<&MailAccount::from_name>("from_name"),
    column<&MailAccount::company_ids, id_list>("company_ids"), column<&MailAccount::branch_ids, id_list>("branch_ids"));

Result<std::vector<MailAccount>> mail_accounts(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kMailAccountRow.select("FROM mail_accounts WHERE tenant_id = ?1 ORDER BY position, rowid"),
                    {tenant_id}, kMailAccountRow);
}

Result<std::optional<MailAccount>> mail_account_for(Store& store, std::string_view tenant_id,
                                                    std::optional<std::string_view> company_id,
                                                    std::optional<std::string_view> branch_id) {
  auto g = store.guard(tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  auto accounts = mail_accounts(c, tenant_id);
  if (!accounts) return std::unexpected(std::move(accounts.error()));

  if (company_id && branch_id) {
    auto firm = query_optional_row(c, "SELECT company_id FROM branches WHERE tenant_id = ?1 AND id = ?2",
                                   {tenant_id, *branch_id}, col_text);
    if (!firm) return std::unexpected(std::move(firm.error()));
    if (*firm && **firm == *company_id) {
      for (const auto& a : *accounts)
        if (holds(a.branch_ids, *branch_id)) return a;
    }
  }
  if (company_id) {
    for (const auto& a : *accounts)
      if (holds(a.company_ids, *company_id)) return a;
  }
  for (const auto& a : *accounts)
    if (a.company_ids.empty() && a.branch_ids.empty()) return a;
  return std::nullopt;
}

}  // namespace pelora::store
