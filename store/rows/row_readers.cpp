#include "store/rows/row_readers.hpp"

#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store {

namespace {

Result<std::optional<time::Date>> due_date_of(const std::optional<std::string>& column) {
  if (!column) return std::nullopt;
  auto date = time::parse_date(*column);
  if (!date) return std::unexpected(Error::encoding(date.error().message));
  return std::optional(*date);
}

constexpr auto kVehicleRow =
    column_table(column<&VehicleRow::id>("id"), column<&VehicleRow::name>("name"), column<&VehicleRow::plate>("plate"),
                 column<&VehicleRow::tuev_due, due_date_of>("tuev_due"), column<&VehicleRow::active>("active"),
                 column<&VehicleRow::workshop_id>("workshop_id"), column<&VehicleRow::kind_id>("kind_id"),
                 column<&VehicleRow::uses, text_list_of>("uses"), column<&VehicleRow::coffins>("coffins"),
                 column<&VehicleRow::carriers, text_list_of>("carriers"),
                 column<&VehicleRow::company_ids, text_list_of>("company_ids"));

constexpr auto kTaskTypeRow =
    column_table(column<&TaskTypeRow::id>("id"), column<&TaskTypeRow::key>("key"), column<&TaskTypeRow::name>("name"),
                 column<&TaskTypeRow::activity_id>("activity_id"), column<&TaskTypeRow::kind>("kind"),
                 column<&TaskTypeRow::action, task_type_action_of>("action_json"),
                 column<&TaskTypeRow::remind_before_hours>("remind_before_hours"),
                 column<&TaskTypeRow::escalate_after_hours>("escalate_after_hours"),
                 column<&TaskTypeRow::active>("active"), column<&TaskTypeRow::tuev_days_before>("tuev_days_before"),
                 column<&TaskTypeRow::invoice_overdue_days>("invoice_overdue_days"),
                 column<&TaskTypeRow::subject>("subject"), column<&TaskTypeRow::stock_low>("stock_low"));

using StaffApprovers = std::pair<std::string, std::vector<std::string>>;
constexpr auto kStaffApprovers =
    column_table(column<&StaffApprovers::first>("id"), column<&StaffApprovers::second, text_list_of>("approvers"));

}  // namespace

Result<std::vector<TaskTypeRow>> task_types(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kTaskTypeRow.select("FROM task_types WHERE tenant_id = ?1 ORDER BY name COLLATE NOCASE, id"),
                    {tenant_id}, kTaskTypeRow);
}

Result<std::vector<VehicleRow>> vehicles(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kVehicleRow.select("FROM vehicles WHERE tenant_id = ?1 ORDER BY name, id"), {tenant_id},
                    kVehicleRow);
}

Result<std::unordered_map<std::string, std::vector<std::string>>> staff_approvers(Connection& c,
                                                                                  std::string_view tenant_id) {
  auto rows = query_rows(c, kStaffApprovers.select("FROM staff WHERE tenant_id = ?1 ORDER BY name, id"), {tenant_id},
                         kStaffApprovers);
  if (!rows) return std::unexpected(std::move(rows.error()));
  std::unordered_map<std::string, std::vector<std::string>> out;
  for (auto& [id, approvers] : *rows) out.insert_or_assign(std::move(id), std::move(approvers));
  return out;
}

}  // namespace pelora::store
