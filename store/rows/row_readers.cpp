#include "store/rows/row_readers.hpp"

#include <fmt/format.h>

#include <limits>

#include "store/codec/text_list.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store {

namespace {

Result<VehicleRow> vehicle_row(const Row& r) {
  Columns col(r);
  VehicleRow v;
  v.id = col.text(0);
  v.name = col.text(1);
  v.plate = col.text(2);
  const std::optional<std::string> due = col.optional_text(3);
  v.active = col.flag(4);
  v.workshop_id = col.optional_text(5);
  v.kind_id = col.optional_text(6);
  const std::string uses = col.text(7);
  const std::optional<std::int64_t> coffins = col.optional_integer(8);
  const std::string carriers = col.text(9);
  const std::string companies = col.text(10);
  if (col.error()) return std::unexpected(*col.error());
  if (coffins) {
    if (*coffins < 0 || *coffins > std::numeric_limits<std::uint8_t>::max())
      return std::unexpected(
          runner_error(SqliteFailure::Kind::OutOfRange, fmt::format("integer {} out of range at index 8", *coffins)));
    v.coffins = static_cast<std::uint8_t>(*coffins);
  }
  if (due) {
    auto date = time::parse_date(*due);
    if (!date) return std::unexpected(Error::encoding(date.error().message));
    v.tuev_due = *date;
  }
  v.uses = text_list_of(uses);
  v.carriers = text_list_of(carriers);
  v.company_ids = text_list_of(companies);
  return v;
}

Result<TaskTypeRow> task_type_row(const Row& r) {
  Columns col(r);
  TaskTypeRow t;
  t.id = col.text(0);
  t.key = col.text(1);
  t.name = col.text(2);
  t.activity_id = col.optional_text(3);
  t.kind = col.text(4);
  const std::optional<std::string> action = col.optional_text(5);
  t.remind_before_hours = col.optional_u32(6);
  t.escalate_after_hours = col.optional_u32(7);
  t.active = col.flag(8);
  t.tuev_days_before = col.optional_u32(9);
  t.invoice_overdue_days = col.optional_u32(10);
  t.subject = col.text(11);
  t.stock_low = col.flag(12);
  if (col.error()) return std::unexpected(*col.error());
  auto read = task_type_action_of(action);
  if (!read) return std::unexpected(std::move(read.error()));
  t.action = std::move(*read);
  return t;
}

}  // namespace

Result<std::vector<TaskTypeRow>> task_types(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    "SELECT id, key, name, activity_id, kind, action_json, remind_before_hours, escalate_after_hours, "
                    "active, tuev_days_before, invoice_overdue_days, subject, stock_low FROM task_types "
                    "WHERE tenant_id = ?1 ORDER BY name COLLATE NOCASE, id",
                    {tenant_id}, task_type_row);
}

Result<std::vector<VehicleRow>> vehicles(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    "SELECT id, name, plate, tuev_due, active, workshop_id, kind_id, uses, coffins, carriers, "
                    "company_ids FROM vehicles WHERE tenant_id = ?1 ORDER BY name, id",
                    {tenant_id}, vehicle_row);
}

Result<std::unordered_map<std::string, std::vector<std::string>>> staff_approvers(Connection& c,
                                                                                  std::string_view tenant_id) {
  auto rows = query_rows(c, "SELECT id, approvers FROM staff WHERE tenant_id = ?1 ORDER BY name, id", {tenant_id},
                         [](const Row& r) -> Result<std::pair<std::string, std::string>> {
                           Columns col(r);
                           std::pair<std::string, std::string> p{col.text(0), col.text(1)};
                           return col.done(std::move(p));
                         });
  if (!rows) return std::unexpected(std::move(rows.error()));
  std::unordered_map<std::string, std::vector<std::string>> out;
  for (auto& [id, approvers] : *rows) out.insert_or_assign(std::move(id), text_list_of(approvers));
  return out;
}

}  // namespace pelora::store
