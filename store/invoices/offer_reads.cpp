#include "store/invoices/offer_reads.hpp"

#include <utility>

#include "store/db/column_table.hpp"
#include "store/invoices/invoice_reads.hpp"

namespace pelora::store::offers {
namespace {

Result<std::vector<std::string>> offers_under_other_firm(Connection& c, std::string_view tenant,
                                                         std::string_view case_id, std::string_view company_id) {
  return query_rows(c,
                    "SELECT id FROM offers WHERE tenant_id = ?1 AND case_id = ?2 AND company_id != ?3 "
                    "ORDER BY created_at, id",
                    {tenant, case_id, company_id}, col_text);
}

}  // namespace

using InvoiceNumber = std::pair<std::string, std::string>;
constexpr auto kInvoiceNumber =
    column_table(column<&InvoiceNumber::first>("invoice_id"), column<&InvoiceNumber::second>("number"));

Result<std::unordered_map<std::string, std::string>> numbers_by_invoice(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto rows =
      query_rows(g->connection(),
                 kInvoiceNumber.select("FROM offers WHERE tenant_id = ?1 AND invoice_id IS NOT NULL ORDER BY rowid"),
                 {tenant}, kInvoiceNumber);
  if (!rows) return std::unexpected(std::move(rows.error()));
  std::unordered_map<std::string, std::string> out;
  for (auto& [invoice, number] : *rows) out.insert_or_assign(std::move(invoice), std::move(number));
  return out;
}

Result<std::vector<std::string>> under_other_firm(Store& store, std::string_view tenant, std::string_view case_id,
                                                  std::string_view company_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return offers_under_other_firm(g->connection(), tenant, case_id, company_id);
}

Result<std::int64_t> move_case_to_firm(Store& store, std::string_view tenant, std::string_view case_id,
                                       std::string_view company_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  return write_transaction(c, [&]() -> Result<std::int64_t> {
    std::int64_t moved = 0;
    auto drafts = invoices::drafts_under_other_firm(c, tenant, case_id, company_id);
    if (!drafts) return std::unexpected(std::move(drafts.error()));
    for (const std::string& id : *drafts) {
      auto n = invoices::move_draft(c, tenant, id, company_id);
      if (!n) return std::unexpected(std::move(n.error()));
      moved += *n;
    }
    auto offers = offers_under_other_firm(c, tenant, case_id, company_id);
    if (!offers) return std::unexpected(std::move(offers.error()));
    for (const std::string& id : *offers) {
      auto n =
          execute(c, "UPDATE offers SET company_id = ?1 WHERE tenant_id = ?2 AND id = ?3", {company_id, tenant, id});
      if (!n) return std::unexpected(std::move(n.error()));
      moved += *n;
    }
    return moved;
  });
}

}  // namespace pelora::store::offers
