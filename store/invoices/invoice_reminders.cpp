#include "store/invoices/invoice_reminders.hpp"

#include <fmt/format.h>

#include <limits>

#include "store/db/column_table.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store::invoice_reminders {

namespace {

constexpr auto kReminderRow =
    column_table(column<&Reminder::id>("id"), column<&Reminder::invoice_id>("invoice_id"),
                 column<&Reminder::level>("level"), column<&Reminder::way, reminder_way_at>("way"),
                 column<&Reminder::sent_at>("sent_at"), column<&Reminder::deadline, date_at>("deadline"),
                 column<&Reminder::open_cents>("open_cents"), column<&Reminder::recipient>("recipient"),
                 column<&Reminder::with_copy>("with_copy"), column<&Reminder::pdf_sha256>("pdf_sha256"),
                 column<&Reminder::created_at>("created_at"), column<&Reminder::created_by>("created_by"),
                 column<&Reminder::removed_at>("removed_at"), column<&Reminder::removed_by>("removed_by"));

}  // namespace

Result<RemindersById> by_invoice(Connection& c, std::string_view condition, const Params& params) {
  auto rows = query_rows(c,
                         kReminderRow.select("FROM invoice_reminders WHERE tenant_id = ?1 AND (" +
                                             std::string(condition) + ") ORDER BY sent_at, level, id"),
                         params, kReminderRow);
  if (!rows) return std::unexpected(std::move(rows.error()));
  RemindersById out;
  for (Reminder& r : *rows) {
    std::string owner = r.invoice_id;
    out[owner].push_back(std::move(r));
  }
  return out;
}

Result<Reminder> get(Connection& c, std::string_view tenant_id, std::string_view id) {
  auto row = query_optional_row(c, kReminderRow.select("FROM invoice_reminders WHERE tenant_id = ?1 AND id = ?2"),
                                {tenant_id, id}, kReminderRow);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownReminder>(std::string(id)));
  return std::move(**row);
}

}  // namespace pelora::store::invoice_reminders
