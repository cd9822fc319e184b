#include "store/mail/mail_accounts.hpp"

#include <algorithm>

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

Result<std::vector<MailAccount>> mail_accounts(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    "SELECT id, name, host, port, security, username, password, from_address, from_name, "
                    "company_ids, branch_ids FROM mail_accounts WHERE tenant_id = ?1 ORDER BY position, rowid",
                    {tenant_id}, [](const Row& r) -> Result<MailAccount> {
                      Columns k(r);
                      MailAccount a{k.text(0), k.text(1), k.text(2),           k.integer(3),
                                    k.text(4), k.text(5), k.text(6),           k.text(7),
                                    k.text(8), id_list(k.text(9)), id_list(k.text(10))};
                      return k.done(std::move(a));
                    });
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
