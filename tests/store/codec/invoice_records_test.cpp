// Totals, combined invoices and sellers of invoices as the store keeps them.
#include <gtest/gtest.h>

#include "domain/invoice/invoice_totals.hpp"
#include "store/codec/columns/invoice_print.hpp"
#include "store/codec/combined_invoice.hpp"
#include "support/json/json.hpp"
#include "text_cases.hpp"

namespace pelora::store {
namespace {

template <class T>
void run(const char* file) {
  test::run_text_cases(file, [](const std::string& text) { return json::from_text<T>(text); },
                       [](const T& v) { return json::to_text(v); });
}

TEST(InvoiceRecordsJson, ReadersAndWriters) {
  run<domain::Totals>("totals_read.txt");
  run<CombinedInvoice>("combined_invoice_read.txt");
  run<Seller>("seller_read.txt");
}

TEST(InvoiceRecordsJson, LinesWithoutAReadableCombinedInvoiceHaveNone) {
  for (const char* text : {"", "{}", R"({"close":"2026-11"})", "null", "[]"})
    EXPECT_FALSE(combined_invoice_of(text).has_value()) << text;
  EXPECT_EQ(combined_invoice_of(R"({"close":"c","firm":"f"})"), (CombinedInvoice{"c", "f", "", ""}));
}

}  // namespace
}  // namespace pelora::store
