#include "store/settings/staffing_records.hpp"

#include "store/db/column_table.hpp"
#include "support/ids/uuid.hpp"

namespace pelora::store {

constexpr auto kStaffingAnswerRow = column_table(
    column<&StaffingAnswer::owner>("owner"), column<&StaffingAnswer::field>("field"),
    column<&StaffingAnswer::seat>("seat"), column<&StaffingAnswer::at>("at"), column<&StaffingAnswer::chef>("chef"),
    column<&StaffingAnswer::answered_by>("answered_by"), column<&StaffingAnswer::answered_at>("answered_at"),
    column<&StaffingAnswer::voided>("voided"), column<&StaffingAnswer::round>("round"));

Result<std::vector<StaffingAnswer>> staffing_answers(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(), kStaffingAnswerRow.select("FROM staffing_answers WHERE tenant_id = ?1"), {tenant},
                    kStaffingAnswerRow);
}

constexpr auto kReplanRefusalRow =
    column_table(column<&ReplanRefusal::owner>("owner"), column<&ReplanRefusal::field>("field"),
                 column<&ReplanRefusal::seat>("seat"), column<&ReplanRefusal::staff_id>("staff_id"),
                 column<&ReplanRefusal::at>("at"));

Result<std::vector<ReplanRefusal>> replan_refusals(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(), kReplanRefusalRow.select("FROM staffing_replan_refusals WHERE tenant_id = ?1"),
                    {tenant}, kReplanRefusalRow);
}

Status add_staffing_note(Store& store, std::string_view tenant, std::string_view text, std::string_view at) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto r = execute(g->connection(), "INSERT INTO staffing_notes (id, tenant_id, text, at) VALUES (?1, ?2, ?3, ?4)",
                   {ids::new_id(), tenant, text, at});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

}  // namespace pelora::store
