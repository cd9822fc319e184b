#pragma once

// Payment reminders and dunning letters of invoices as the server sent them.
// A reminder taken back stays with its removal stamp and is still found.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/rows/text_codes.hpp"
#include "store/db/statement.hpp"
#include "support/time/date.hpp"

namespace pelora::store::invoice_reminders {

struct Reminder {
  std::string id, invoice_id;
  std::uint8_t level = 1;  // 1 a payment reminder, 2 and 3 dunning letters
  ReminderWay way = ReminderWay::email;
  std::string sent_at;
  time::Date deadline;
  std::int64_t open_cents = 0;
  std::string recipient;
  bool with_copy = false;
  std::string pdf_sha256, created_at, created_by;
  std::optional<std::string> removed_at, removed_by;
  bool operator==(const Reminder&) const = default;
};

// A level outside 0 to 255, a way other than "email" and "letter" or a
// deadline that does not read fails a reminder's read as a conversion failure.
using RemindersById = std::unordered_map<std::string, std::vector<Reminder>>;
// The reminders of every invoice that `condition` (on `invoice_reminders`,
// joined to the tenant `?1`) admits, grouped by invoice in the order sent,
// level, id; taken-back ones included. An invoice without reminders has no entry.
Result<RemindersById> by_invoice(Connection& c, std::string_view condition, const Params& params);

// One reminder by id; `UnknownReminder` when there is none.
Result<Reminder> get(Connection& c, std::string_view tenant_id, std::string_view id);

}  // namespace pelora::store::invoice_reminders
