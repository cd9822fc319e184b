#include "store/invoices/invoice_values.hpp"

#include <gtest/gtest.h>

#include "domain/rights/rights_json.hpp"

namespace pelora::store {
namespace {

TEST(InvoiceValues, InvoiceScopeAndOpenAmount) {
  struct Row {
    const char* rechnungen;
    const char* davuzovadod;
    InvoiceScope scope;
  };
  const Row rows[] = {{"sehen", "kein", InvoiceScope::all},
                      {"bearbeiten", "sehen", InvoiceScope::all},
                      {"kein", "sehen", InvoiceScope::profile},
                      {"kein", "kein", InvoiceScope::none}};
  for (const Row& row : rows) {
    domain::RawRights raw;
    raw.levels["rechnungen"] = row.rechnungen;
    raw.levels["davuzovadod"] = row.davuzovadod;
    EXPECT_EQ(invoice_scope(domain::rights_from_raw(raw)), row.scope) << row.rechnungen << " " << row.davuzovadod;
  }

  const std::int64_t paid[] = {2500, 7500};
  EXPECT_EQ(open_amount_cents(10000, paid), 0);
  EXPECT_EQ(open_amount_cents(5000, paid), -5000);
  EXPECT_EQ(open_amount_cents(10000, {}), 10000);
}

}  // namespace
}  // namespace pelora::store
