#include "store/invoices/invoice_scope.hpp"

#include "store/db/meta.hpp"

namespace pelora::store {
namespace {

// In this order: the PDFs are found through the invoice rows before these go.
constexpr std::string_view kDrop[] = {
    "DELETE FROM pdf_files WHERE tenant_id = ?1 AND sha256 IN ("
    " SELECT pdf_sha256 FROM invoices WHERE tenant_id = ?1 AND pdf_sha256 IS NOT NULL"
    " UNION SELECT pdf_sha256 FROM invoice_reminders WHERE tenant_id = ?1)"
    " AND sha256 NOT IN (SELECT pdf_sha256 FROM documents WHERE tenant_id = ?1 AND pdf_sha256 IS NOT NULL)"
    " AND sha256 NOT IN (SELECT letter_sha256 FROM deregistrations WHERE tenant_id = ?1"
    " AND letter_sha256 IS NOT NULL)",
    "DELETE FROM invoice_payments WHERE tenant_id = ?1",
    "DELETE FROM invoice_reminders WHERE tenant_id = ?1",
    "DELETE FROM invoice_lines WHERE tenant_id = ?1",
    "DELETE FROM invoice_deductions WHERE tenant_id = ?1",
    "DELETE FROM invoices WHERE tenant_id = ?1",
    "DELETE FROM offer_lines WHERE tenant_id = ?1",
    "DELETE FROM offers WHERE tenant_id = ?1",
    "DELETE FROM customers WHERE tenant_id = ?1",
    "DELETE FROM case_payers WHERE tenant_id = ?1",
    "DELETE FROM sync_tombstones WHERE tenant_id = ?1 AND kind IN ('customer', 'invoice', 'offer')",
    "DELETE FROM tasks WHERE tenant_id = ?1 AND subject_kind = 'invoice'",
    "DELETE FROM invoice_sequence WHERE tenant_id = ?1",
    // The firms' invoice and DATEV settings to their column defaults, only
    // where they differ.
    "UPDATE companies SET payment_days = 14, footer_text = '', number_pattern = 'RE-{JJJJ}-{NNNN}',"
    " start_number = 1, mail_subject = '', mail_body = '', datev_advisor = NULL, datev_client = NULL,"
    " datev_chart = 'skr03', datev_account_length = 4, datev_fiscal_start = 1, datev_debtor = '',"
    " datev_revenue_normal = '', datev_revenue_reduced = '', datev_revenue_exempt = '', datev_outlay = '',"
    " datev_revenue_reduced2 = '', datev_options = '{}', zugferd = 0"
    " WHERE tenant_id = ?1 AND (payment_days IS NOT 14 OR footer_text IS NOT ''"
    " OR number_pattern IS NOT 'RE-{JJJJ}-{NNNN}' OR start_number IS NOT 1 OR mail_subject IS NOT ''"
    " OR mail_body IS NOT '' OR datev_advisor IS NOT NULL OR datev_client IS NOT NULL"
    " OR datev_chart IS NOT 'skr03' OR datev_account_length IS NOT 4 OR datev_fiscal_start IS NOT 1"
    " OR datev_debtor IS NOT '' OR datev_revenue_normal IS NOT '' OR datev_revenue_reduced IS NOT ''"
    " OR datev_revenue_exempt IS NOT '' OR datev_outlay IS NOT '' OR datev_revenue_reduced2 IS NOT ''"
    " OR datev_options IS NOT '{}' OR zugferd IS NOT 0)",
};

int rank(InvoiceScope s) {
  return static_cast<int>(s);
}

}  // namespace

std::string_view invoice_scope_key(InvoiceScope scope) {
  switch (scope) {
    case InvoiceScope::none:
      return "none";
    case InvoiceScope::profile:
      return "profile";
    case InvoiceScope::all:
      return "all";
  }
  return "none";
}

std::optional<InvoiceScope> invoice_scope_from_key(std::string_view key) {
  for (InvoiceScope s : {InvoiceScope::none, InvoiceScope::profile, InvoiceScope::all})
    if (invoice_scope_key(s) == key) return s;
  return std::nullopt;
}

Status set_invoice_scope(Store& store, std::string_view tenant, InvoiceScope scope) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  auto device = meta::is_device(c);
  if (!device) return std::unexpected(std::move(device.error()));
  bool narrowed = false;
  if (*device) {
    auto stored = meta::get(c, "invoice_scope");
    if (!stored) return std::unexpected(std::move(stored.error()));
    // An unknown or missing scope may hold anything: treat it as everything.
    const InvoiceScope before = (*stored ? invoice_scope_from_key(**stored) : std::nullopt).value_or(InvoiceScope::all);
    narrowed = rank(scope) < rank(before);
  }
  if (narrowed) {
    if (auto s = store.enable_secure_delete(); !s) return s;
  }
  auto written = write_transaction(c, [&]() -> Status {
    if (narrowed) {
      for (std::string_view sql : kDrop) {
        if (auto r = execute(c, sql, {tenant}); !r) return std::unexpected(std::move(r.error()));
      }
      if (auto s = meta::set(c, "invoice_cursor", "0"); !s) return s;
    }
    return meta::set(c, "invoice_scope", invoice_scope_key(scope));
  });
  if (!written) return written;
  if (narrowed) store.checkpoint_wal();
  return {};
}

}  // namespace pelora::store
