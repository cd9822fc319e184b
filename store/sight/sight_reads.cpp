#include "store/sight/sight_reads.hpp"

#include "store/db/column_table.hpp"
#include "store/db/tenant_guard.hpp"
#include "support/json/json.hpp"
#include "support/log/log.hpp"

namespace pelora::store::sight {
namespace {

constexpr std::string_view kLogTarget = "store::sight";

std::vector<std::string> assignees_of(std::string_view stored, std::string_view task_id) {
  auto list = json::from_text<std::vector<std::string>>(stored);
  if (list) return std::move(*list);
  log::warn(kLogTarget, "unreadable task assignee_ids, taken as nobody", log::field("task", task_id));
  return {};
}

constexpr auto kIdAndFirm = column_table(column<&IdAndFirm::id>("id"), column<&IdAndFirm::company_id>("company_ids"));

// A task without a case, its assignees as stored: they are read here rather
// than by json_each, so that one damaged list counts as nobody (logged with
// its task) instead of failing the read.
struct StoredFreeTask {
  std::string id, subject_kind;
  std::optional<std::string> subject_id, branch_id, company_id;
  std::string assignees;
  bool has_request_person = false;
};
constexpr auto kStoredFreeTask =
    column_table(column<&StoredFreeTask::id>("id"), column<&StoredFreeTask::subject_kind>("subject_kind"),
                 column<&StoredFreeTask::subject_id>("subject_id"), column<&StoredFreeTask::branch_id>("branch_id"),
                 column<&StoredFreeTask::company_id>("company_id"), column<&StoredFreeTask::assignees>("assignee_ids"),
                 column<&StoredFreeTask::has_request_person>("request_person IS NOT NULL"));

struct AssignedTask {
  std::string id;
  std::optional<std::string> branch_id, company_id;
  std::string assignees;
};
constexpr auto kAssignedTask =
    column_table(column<&AssignedTask::id>("id"), column<&AssignedTask::branch_id>("branch_id"),
                 column<&AssignedTask::company_id>("company_id"), column<&AssignedTask::assignees>("assignee_ids"));

}  // namespace

Result<std::vector<FreeTask>> free_tasks(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) {
    auto rows = query_rows(c, kStoredFreeTask.select("FROM tasks WHERE tenant_id = ?1 AND case_id IS NULL ORDER BY id"),
                           {tenant}, kStoredFreeTask);
    if (!rows) return Result<std::vector<FreeTask>>(std::unexpected(std::move(rows.error())));
    std::vector<FreeTask> out;
    for (StoredFreeTask& t : *rows) {
      auto assignees = assignees_of(t.assignees, t.id);
      out.push_back(FreeTask{std::move(t.id), std::move(t.subject_kind), std::move(t.subject_id),
                             std::move(t.branch_id), std::move(t.company_id), std::move(assignees),
                             t.has_request_person});
    }
    return Result<std::vector<FreeTask>>(std::move(out));
  });
}

constexpr auto kFreeAppointmentRow =
    column_table(column<&FreeAppointment::id>("id"), column<&FreeAppointment::branch_id>("branch_id"),
                 column<&FreeAppointment::company_id>("company_id"), column<&FreeAppointment::staff_json>("staff"));

Result<std::vector<FreeAppointment>> free_appointments(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c,
                      kFreeAppointmentRow.select("FROM appointments WHERE tenant_id = ?1 AND case_id = '' ORDER BY id"),
                      {tenant}, kFreeAppointmentRow);
  });
}

constexpr auto kDetailedAbsenceRow =
    column_table(column<&DetailedAbsence::id>("id"), column<&DetailedAbsence::staff_id>("staff_id"),
                 column<&DetailedAbsence::waiting_for>("waiting_for"),
                 column<&DetailedAbsence::decided_by>("decided_by"), column<&DetailedAbsence::state>("state"));

Result<std::vector<DetailedAbsence>> absences_with_details(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(
        c,
        kDetailedAbsenceRow.select("FROM absences WHERE tenant_id = ?1 AND (kind != 'abwesend' OR note IS NOT NULL OR "
                                   "deputy_id IS NOT NULL OR requested_by != '' OR waiting_for IS NOT NULL OR "
                                   "decided_by IS NOT NULL OR state NOT IN ('beantragt', 'genehmigt')) ORDER BY id"),
        {tenant}, kDetailedAbsenceRow);
  });
}

Result<std::vector<std::string>> cases_with_deregistrations(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c,
                      "SELECT DISTINCT d.case_id FROM deregistrations d WHERE d.tenant_id = ?1 AND NOT EXISTS "
                      "(SELECT 1 FROM refused_cases r WHERE r.tenant_id = d.tenant_id AND r.case_id = d.case_id) "
                      "ORDER BY d.case_id",
                      {tenant}, col_text);
  });
}

Result<bool> any_deregistration(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c, "SELECT EXISTS (SELECT 1 FROM deregistrations WHERE tenant_id = ?1)", {tenant}, col_flag);
  });
}

Result<std::vector<IdAndFirm>> customers_by_firms(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c, kIdAndFirm.select("FROM customers WHERE tenant_id = ?1 ORDER BY id"), {tenant}, kIdAndFirm);
  });
}

Result<std::vector<std::string>> absences_involving(Store& store, std::string_view tenant, std::string_view person_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c,
                      "SELECT staff_id FROM absences WHERE tenant_id = ?1 "
                      "AND (staff_id = ?2 OR waiting_for = ?2 OR decided_by = ?2) "
                      "AND (kind != 'abwesend' OR note IS NOT NULL OR deputy_id IS NOT NULL) ORDER BY id",
                      {tenant, person_id}, col_text);
  });
}

Result<std::vector<BranchAndFirm>> own_free_tasks(Store& store, std::string_view tenant, std::string_view person_id) {
  return guarded(store, tenant, [&](Connection& c) -> Result<std::vector<BranchAndFirm>> {
    // The assignee lists are read here rather than by json_each, so that one
    // damaged list counts as nobody instead of failing the check.
    auto rows = query_rows(c,
                           kAssignedTask.select("FROM tasks WHERE tenant_id = ?1 AND case_id IS NULL AND "
                                                "subject_kind != 'invoice' ORDER BY id"),
                           {tenant}, kAssignedTask);
    if (!rows) return std::unexpected(std::move(rows.error()));
    std::vector<BranchAndFirm> out;
    for (AssignedTask& t : *rows)
      for (const std::string& a : assignees_of(t.assignees, t.id))
        if (a == person_id) {
          out.push_back(BranchAndFirm{std::move(t.branch_id), std::move(t.company_id)});
          break;
        }
    return out;
  });
}

Result<bool> free_task_with_request(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c,
                     "SELECT EXISTS (SELECT 1 FROM tasks WHERE tenant_id = ?1 AND case_id IS NULL "
                     "AND request_person IS NOT NULL)",
                     {tenant}, col_flag);
  });
}

Result<std::vector<std::string>> ids_held(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c,
                      "SELECT id FROM cases WHERE tenant_id = ?1 "
                      "UNION SELECT id FROM appointments WHERE tenant_id = ?1 AND case_id = '' "
                      "UNION SELECT id FROM masked_marks WHERE tenant_id = ?1 ORDER BY 1",
                      {tenant}, col_text);
  });
}

}  // namespace pelora::store::sight
