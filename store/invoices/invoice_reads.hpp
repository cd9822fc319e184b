#pragma once

// Reads of the invoice tables: the per-firm number counters, whether a firm
// has issued, the drafts of a case still under another firm, and the issued
// invoices that pass on a combined line. Issued and cancelled invoices are
// frozen by the database itself (outside the device role).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/statement.hpp"

namespace pelora::store::invoices {

struct Counter {
  std::string company_id;
  std::int32_t year = 0;
  std::int64_t last_number = 0;
  bool operator==(const Counter&) const = default;
};

// The last counter a firm gave in a year (0 for a pattern without a year);
// absent while the firm has not numbered in that year.
Result<std::optional<std::int64_t>> last_number(Connection& c, std::string_view tenant_id, std::string_view company_id,
                                                std::int64_t year);
Result<bool> has_sequence(Connection& c, std::string_view tenant_id, std::string_view company_id);
// Every counter of the tenant by firm and year; a year outside the 32-bit
// range fails the read.
Result<std::vector<Counter>> counters(Connection& c, std::string_view tenant_id);
// The counter the firm's next invoice of the year takes: one past the year's
// last, else 1 when the firm numbered in another year, else `start_number`.
Result<std::int64_t> next_counter(Connection& c, std::string_view tenant_id, std::string_view company_id,
                                  std::int64_t year, std::int64_t start_number);

// Whether the firm has any invoice that is no longer a draft.
Result<bool> has_issued(Connection& c, std::string_view tenant_id, std::string_view company_id);
// The draft invoices of a case that belong to another firm than `company_id`,
// oldest first.
Result<std::vector<std::string>> drafts_under_other_firm(Connection& c, std::string_view tenant_id,
                                                         std::string_view case_id, std::string_view company_id);
// Moves a draft to another firm; issued and cancelled invoices keep theirs.
// The number of rows changed.
Result<std::int64_t> move_draft(Connection& c, std::string_view tenant_id, std::string_view invoice_id,
                                std::string_view company_id);
// The issued invoices (not cancellations) with a line whose combined record
// contains `text`, by date of issue and number.
Result<std::vector<std::string>> issued_with_combined_line(Connection& c, std::string_view tenant_id,
                                                           std::string_view text);

}  // namespace pelora::store::invoices
