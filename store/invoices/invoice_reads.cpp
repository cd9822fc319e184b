#include "store/invoices/invoice_reads.hpp"

#include <fmt/format.h>

#include <limits>

#include "store/db/column_table.hpp"

namespace pelora::store::invoices {

Result<std::optional<std::int64_t>> last_number(Connection& c, std::string_view tenant_id, std::string_view company_id,
                                                std::int64_t year) {
  return query_optional_row(
      c, "SELECT last_number FROM invoice_sequence WHERE tenant_id = ?1 AND company_id = ?2 AND year = ?3",
      {tenant_id, company_id, year}, col_integer);
}

Result<bool> has_sequence(Connection& c, std::string_view tenant_id, std::string_view company_id) {
  return query_row(c, "SELECT EXISTS (SELECT 1 FROM invoice_sequence WHERE tenant_id = ?1 AND company_id = ?2)",
                   {tenant_id, company_id}, col_flag);
}

constexpr auto kCounterRow = column_table(column<&Counter::company_id>("company_id"), column<&Counter::year>("year"),
                                          column<&Counter::last_number>("last_number"));

Result<std::vector<Counter>> counters(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kCounterRow.select("FROM invoice_sequence WHERE tenant_id = ?1 ORDER BY company_id, year"),
                    {tenant_id}, kCounterRow);
}

Result<std::int64_t> next_counter(Connection& c, std::string_view tenant_id, std::string_view company_id,
                                  std::int64_t year, std::int64_t start_number) {
  auto last = last_number(c, tenant_id, company_id, year);
  if (!last) return std::unexpected(std::move(last.error()));
  if (*last) return **last + 1;
  auto any = has_sequence(c, tenant_id, company_id);
  if (!any) return std::unexpected(std::move(any.error()));
  return *any ? 1 : start_number;
}

Result<bool> has_issued(Connection& c, std::string_view tenant_id, std::string_view company_id) {
  return query_row(c,
                   "SELECT EXISTS (SELECT 1 FROM invoices WHERE tenant_id = ?1 AND company_id = ?2 "
                   "AND status != 'draft')",
                   {tenant_id, company_id}, col_flag);
}

Result<std::vector<std::string>> drafts_under_other_firm(Connection& c, std::string_view tenant_id,
                                                         std::string_view case_id, std::string_view company_id) {
  return query_rows(c,
                    "SELECT id FROM invoices WHERE tenant_id = ?1 AND case_id = ?2 AND status = 'draft' "
                    "AND company_id != ?3 ORDER BY created_at, id",
                    {tenant_id, case_id, company_id}, col_text);
}

Result<std::int64_t> move_draft(Connection& c, std::string_view tenant_id, std::string_view invoice_id,
                                std::string_view company_id) {
  return execute(c, "UPDATE invoices SET company_id = ?1 WHERE tenant_id = ?2 AND id = ?3 AND status = 'draft'",
                 {company_id, tenant_id, invoice_id});
}

Result<std::vector<std::string>> issued_with_combined_line(Connection& c, std::string_view tenant_id,
                                                           std::string_view text) {
  return query_rows(c,
                    "SELECT i.id FROM invoices i WHERE i.tenant_id = ?1 AND i.kind = 'invoice' "
                    "AND i.status = 'issued' AND EXISTS (SELECT 1 FROM invoice_lines l WHERE "
                    "l.tenant_id = i.tenant_id AND l.invoice_id = i.id AND instr(l.combined, ?2) > 0) "
                    "ORDER BY i.issued_at, i.number",
                    {tenant_id, text}, col_text);
}

}  // namespace pelora::store::invoices
