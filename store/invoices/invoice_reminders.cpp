#include "store/invoices/invoice_reminders.hpp"

#include <fmt/format.h>

#include <limits>

#include "support/time/iso_text.hpp"

namespace pelora::store::invoice_reminders {

const std::string_view kReminderColumns =
    "id, invoice_id, level, way, sent_at, deadline, open_cents, recipient, with_copy, pdf_sha256, created_at, "
    "created_by, removed_at, removed_by";

Result<Reminder> map_row(const Row& r) {
  Columns k(r);
  Reminder m;
  m.id = k.text(0);
  m.invoice_id = k.text(1);
  const std::int64_t level = k.integer(2);
  m.sent_at = k.text(4);
  const std::string deadline = k.text(5);
  m.open_cents = k.integer(6);
  m.recipient = k.text(7);
  m.with_copy = k.flag(8);
  m.pdf_sha256 = k.text(9);
  m.created_at = k.text(10);
  m.created_by = k.text(11);
  m.removed_at = k.optional_text(12);
  m.removed_by = k.optional_text(13);
  if (k.error()) return std::unexpected(*k.error());
  if (level < 0 || level > std::numeric_limits<std::uint8_t>::max())
    return std::unexpected(
        runner_error(SqliteFailure::Kind::OutOfRange, fmt::format("integer {} out of range at index 2", level)));
  m.level = static_cast<std::uint8_t>(level);
  auto way = reminder_way_at(r, 3);
  if (!way) return std::unexpected(std::move(way.error()));
  m.way = *way;
  auto date = time::parse_date(deadline);
  if (!date) return std::unexpected(conversion_failure(5, date.error().message));
  m.deadline = *date;
  return m;
}

Result<RemindersById> by_invoice(Connection& c, std::string_view condition, const Params& params) {
  auto rows = query_rows(c,
                         std::string("SELECT ") + std::string(kReminderColumns) +
                             " FROM invoice_reminders WHERE tenant_id = ?1 AND (" + std::string(condition) +
                             ") ORDER BY sent_at, level, id",
                         params, map_row);
  if (!rows) return std::unexpected(std::move(rows.error()));
  RemindersById out;
  for (Reminder& r : *rows) {
    std::string owner = r.invoice_id;
    out[owner].push_back(std::move(r));
  }
  return out;
}

Result<Reminder> get(Connection& c, std::string_view tenant_id, std::string_view id) {
  auto row = query_optional_row(c,
                                std::string("SELECT ") + std::string(kReminderColumns) +
                                    " FROM invoice_reminders WHERE tenant_id = ?1 AND id = ?2",
                                {tenant_id, id}, map_row);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownReminder>(std::string(id)));
  return std::move(**row);
}

}  // namespace pelora::store::invoice_reminders
