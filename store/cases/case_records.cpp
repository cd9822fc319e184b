#include "store/cases/case_records.hpp"

#include <fmt/format.h>

#include "store/access/access_checks.hpp"
#include "store/cases/case_reads.hpp"
#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store {

constexpr auto kCaseRecordRow = column_table(
    column<&CaseRecord::tenant_id>("tenant_id"), column<&CaseRecord::id>("id"),
    column<&CaseRecord::definition_id>("definition_id"), column<&CaseRecord::definition_version>("definition_version"),
    column<&CaseRecord::number>("number"), column<&CaseRecord::revision>("revision"),
    column<&CaseRecord::clock>("clock"), column<&CaseRecord::created_at>("created_at"),
    column<&CaseRecord::updated_at>("updated_at"), column<&CaseRecord::flow_seats, flow_seats_of>("flow_seats"));

Result<std::optional<CaseRecord>> read_case_head(Connection& c, std::string_view tenant, std::string_view case_id) {
  return query_optional_row(c, kCaseRecordRow.select("FROM cases WHERE tenant_id = ?1 AND id = ?2"), {tenant, case_id},
                            kCaseRecordRow);
}

Result<CaseRecord> read_case(Connection& c, std::string_view tenant, std::string_view case_id) {
  auto head = read_case_head(c, tenant, case_id);
  if (!head) return std::unexpected(std::move(head.error()));
  if (!*head) return std::unexpected(unknown_case(case_id));
  auto fields = read_case_fields(c, tenant, case_id);
  if (!fields) return std::unexpected(std::move(fields.error()));
  (*head)->fields = std::move(fields->values);
  (*head)->copied = std::move(fields->copied);
  return std::move(**head);
}

constexpr auto kCaseChoiceRow =
    column_table(column<&CaseChoice::choice_id>("choice_id"), column<&CaseChoice::step_id>("step_id"));

Result<std::vector<CaseChoice>> read_case_choices(Connection& c, std::string_view tenant, std::string_view case_id) {
  return query_rows(c, kCaseChoiceRow.select("FROM case_choices WHERE tenant_id = ?1 AND case_id = ?2"),
                    {tenant, case_id}, kCaseChoiceRow);
}

using StepState = std::pair<std::string, std::string>;
constexpr auto kStepState = column_table(column<&StepState::first>("step_id"), column<&StepState::second>("state"));

using StepAssignees = std::pair<std::string, std::vector<std::string>>;
constexpr auto kStepAssignees = column_table(column<&StepAssignees::first>("step_id"),
                                             column<&StepAssignees::second, text_list_of>("assignee_ids"));

Result<std::map<std::string, std::string>> read_step_states(Connection& c, std::string_view tenant,
                                                            std::string_view case_id) {
  std::map<std::string, std::string> out;
  auto rows = query_rows(c, kStepState.select("FROM case_step_states WHERE tenant_id = ?1 AND case_id = ?2"),
                         {tenant, case_id}, kStepState);
  if (!rows) return std::unexpected(std::move(rows.error()));
  for (auto& [step, state] : *rows) out.insert_or_assign(std::move(step), std::move(state));
  return out;
}

Result<std::map<std::string, std::vector<std::string>>> read_step_assignees(Connection& c, std::string_view tenant,
                                                                            std::string_view case_id) {
  std::map<std::string, std::vector<std::string>> out;
  auto rows = query_rows(
      c,
      kStepAssignees.select("FROM case_step_states WHERE tenant_id = ?1 AND case_id = ?2 AND assignee_ids IS NOT NULL"),
      {tenant, case_id}, kStepAssignees);
  if (!rows) return std::unexpected(std::move(rows.error()));
  for (auto& [step, ids] : *rows) out.insert_or_assign(std::move(step), std::move(ids));
  return out;
}

}  // namespace pelora::store
