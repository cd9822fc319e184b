#pragma once

// How much of the invoice data a device keeps follows what its person may
// see: all of it, only the firms' invoice profile, or none. When the scope
// narrows, the device drops what it may no longer hold and pulls the invoice
// data again from the start, so that a wider scope later gets it in full.

#include <optional>
#include <string_view>

#include "store/invoices/invoice_values.hpp"
#include "store/db/store.hpp"

namespace pelora::store {

std::string_view invoice_scope_key(InvoiceScope scope);
// "none", "profile" or "all"; anything else is absent.
std::optional<InvoiceScope> invoice_scope_from_key(std::string_view key);

// Records the device's new invoice scope. When it is narrower than the one
// recorded (a device that never recorded one counts as holding everything),
// in the same transaction: deletes the invoices with their lines, deductions,
// payments and reminders, the offers with their lines, the customers and the
// case payers; the PDFs of invoices and reminders that no document or
// deregistration letter names; the tombstones of customers, invoices and
// offers; the invoice tasks; the number counters; sets the firms' invoice and
// DATEV settings back to their defaults; and rewinds the invoice cursor. Then
// the log is checkpointed. The server keeps every invoice: there the scope is
// only recorded.
Status set_invoice_scope(Store& store, std::string_view tenant, InvoiceScope scope);

}  // namespace pelora::store
