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

Result<IdAndFirm> map_id_and_firm(const Row& r) {
  Columns k(r);
  IdAndFirm x{k.text(0), k.text(1)};
  return k.done(std::move(x));
}

}  // namespace

Result<std::vector<FreeTask>> free_tasks(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c,
                      "SELECT id, subject_kind, subject_id, branch_id, company_id, assignee_ids, "
                      "request_person IS NOT NULL FROM tasks WHERE tenant_id = ?1 AND case_id IS NULL "
                      "ORDER BY id",
                      {tenant}, [](const Row& r) -> Result<FreeTask> {
                        Columns k(r);
                        FreeTask t{k.text(0), k.text(1), k.optional_text(2), k.optional_text(3), k.optional_text(4),
                                   {},        false};
                        std::string assignees = k.text(5);
                        t.has_request_person = k.flag(6);
                        if (!k.error()) t.assignee_ids = assignees_of(assignees, t.id);
                        return k.done(std::move(t));
                      });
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
    return query_rows(c, "SELECT id, company_ids FROM customers WHERE tenant_id = ?1 ORDER BY id", {tenant},
                      map_id_and_firm);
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
                           "SELECT id, branch_id, company_id, assignee_ids FROM tasks WHERE tenant_id = ?1 "
                           "AND case_id IS NULL AND subject_kind != 'invoice' ORDER BY id",
                           {tenant}, [&](const Row& r) -> Result<std::optional<BranchAndFirm>> {
                             Columns k(r);
                             std::string id = k.text(0);
                             BranchAndFirm b{k.optional_text(1), k.optional_text(2)};
                             std::string assignees = k.text(3);
                             if (k.error()) return std::unexpected(*k.error());
                             for (const std::string& a : assignees_of(assignees, id))
                               if (a == person_id) return std::optional(std::move(b));
                             return std::optional<BranchAndFirm>();
                           });
    if (!rows) return std::unexpected(std::move(rows.error()));
    std::vector<BranchAndFirm> out;
    for (auto& r : *rows)
      if (r) out.push_back(std::move(*r));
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
