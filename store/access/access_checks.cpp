#include "store/access/access_checks.hpp"

#include <algorithm>

#include "store/cases/field_json.hpp"
#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store {
namespace {

Result<std::optional<std::string>> optional_text_row(Connection& c, std::string_view sql, const Params& params) {
  auto r = query_optional_row(c, sql, params, col_optional_text);
  if (!r) return std::unexpected(std::move(r.error()));
  if (!*r) return std::optional<std::string>{};
  return std::move(**r);
}

bool listed(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

GrantSets grant_sets_of(const Store& store) {
  return {store.access() ? &*store.access() : nullptr, store.visibility() ? &*store.visibility() : nullptr};
}

Error forbidden(const domain::Requirement& requirement) {
  return Error::make<ErrorCode::Forbidden>(domain::rights::describe_grant(requirement));
}
Error unknown_case(std::string_view id) {
  return Error::make<ErrorCode::UnknownCase>(std::string(id));
}
Error unknown_task(std::string_view id) {
  return Error::make<ErrorCode::UnknownTask>(std::string(id));
}
Error unknown_appointment(std::string_view id) {
  return Error::make<ErrorCode::UnknownAppointment>(std::string(id));
}

domain::Requirement seeing(domain::Area area) {
  return domain::Requirement::area(area, domain::lowest_level(area));
}

Status Actor::ensure(const domain::Requirement& requirement) const {
  if (!rights) return {};
  bool allowed = false;
  if (access && place) {
    const bool by_access = access->allows(requirement, *place);
    const bool by_visibility = !visibility || visibility->allows(requirement, *place);
    allowed = by_access && by_visibility && rights->has(requirement);
  } else {
    allowed = rights->has(requirement);
  }
  if (!allowed) return std::unexpected(forbidden(requirement));
  return {};
}

bool grants_allow(const domain::Access& access, const domain::Access* visibility,
                  const domain::Requirement& requirement, const domain::Place& place) {
  if (!access.allows(requirement, place)) return false;
  return !visibility || visibility->allows(requirement, place);
}

Result<domain::Place> area_scope(GrantSets sets, domain::Area area, const domain::Place& place, Error prepared) {
  if (!sets.access || grants_allow(*sets.access, sets.visibility, seeing(area), place)) return place;
  return std::unexpected(std::move(prepared));
}

Result<domain::Place> place_of_case(Connection& c, std::string_view tenant, std::string_view case_id,
                                    const std::optional<std::string>& branch_id) {
  // One statement: the fixed firm when it exists, else the branch's firm,
  // else the first active firm.
  static constexpr std::string_view kSql =
      "SELECT COALESCE("
      "(SELECT co.id FROM cases c JOIN companies co ON co.tenant_id = c.tenant_id AND co.id = c.fixed_company_id"
      " WHERE c.tenant_id = ?1 AND c.id = ?2),"
      "(SELECT b.company_id FROM branches b WHERE b.tenant_id = ?1 AND b.id = ?3),"
      "(SELECT id FROM companies WHERE tenant_id = ?1 AND deactivated_at IS NULL ORDER BY position, id LIMIT 1))";
  auto company = query_row(c, kSql, {tenant, case_id, branch_id}, col_optional_text);
  if (!company) return std::unexpected(std::move(company.error()));
  return domain::Place{std::move(*company), branch_id};
}

Result<std::optional<domain::Place>> case_branch(Connection& c, std::string_view tenant, std::string_view case_id) {
  auto exists =
      query_row(c, "SELECT EXISTS(SELECT 1 FROM cases WHERE tenant_id = ?1 AND id = ?2)", {tenant, case_id}, col_flag);
  if (!exists) return std::unexpected(std::move(exists.error()));
  if (!*exists) return std::optional<domain::Place>{};
  auto text =
      optional_text_row(c, "SELECT value_json FROM case_fields WHERE tenant_id = ?1 AND case_id = ?2 AND key = ?3",
                        {tenant, case_id, "case.branch"});
  if (!text) return std::unexpected(std::move(text.error()));
  std::optional<std::string> branch;
  if (*text) {
    // An unreadable value or another kind counts as no branch.
    if (auto v = decode_case_field(**text); v && v->as_ref()) branch = *v->as_ref();
  }
  auto place = place_of_case(c, tenant, case_id, branch);
  if (!place) return std::unexpected(std::move(place.error()));
  return std::optional<domain::Place>(std::move(*place));
}

constexpr auto kScopeRow =
    column_table(column<&StaffScope::branch_id>("branch_id"), column<&StaffScope::company_id>("company_id"));

Result<domain::Place> scope_of_row(Connection& c, std::string_view tenant, PlacedTable table, std::string_view id) {
  const std::string_view from = table == PlacedTable::Tasks ? "FROM tasks WHERE tenant_id = ?1 AND id = ?2"
                                                            : "FROM appointments WHERE tenant_id = ?1 AND id = ?2";
  auto row = query_optional_row(c, kScopeRow.select(from), {tenant, id}, kScopeRow);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return domain::Place{};
  return place_of_ids(c, tenant, (*row)->branch_id, (*row)->company_id);
}

Result<domain::Place> place_of_ids(Connection& c, std::string_view tenant, const std::optional<std::string>& branch_id,
                                   const std::optional<std::string>& company_id) {
  if (branch_id) {
    auto company =
        optional_text_row(c, "SELECT company_id FROM branches WHERE tenant_id = ?1 AND id = ?2", {tenant, *branch_id});
    if (!company) return std::unexpected(std::move(company.error()));
    return domain::Place{std::move(*company), branch_id};
  }
  if (company_id) return domain::Place::company(*company_id);
  return domain::Place{};
}

Result<std::optional<std::string>> invoice_company(Connection& c, std::string_view tenant,
                                                   std::string_view invoice_id) {
  return optional_text_row(c, "SELECT company_id FROM invoices WHERE tenant_id = ?1 AND id = ?2", {tenant, invoice_id});
}

Result<domain::Place> invoice_place(Connection& c, std::string_view tenant,
                                    const std::optional<std::string>& invoice_id) {
  if (!invoice_id) return domain::Place{};
  auto company = invoice_company(c, tenant, *invoice_id);
  if (!company) return std::unexpected(std::move(company.error()));
  if (!*company) return domain::Place{};
  return domain::Place::company(**company);
}

namespace {
struct StaffRow {
  std::optional<std::string> branch_ids;
  std::optional<std::string> company_id;
};
constexpr auto kStaffRow =
    column_table(column<&StaffRow::branch_ids>("branch_ids"), column<&StaffRow::company_id>("company_id"));

Result<std::optional<StaffRow>> staff_row(Connection& c, std::string_view tenant, std::string_view staff_id) {
  return query_optional_row(c, kStaffRow.select("FROM staff WHERE tenant_id = ?1 AND id = ?2"), {tenant, staff_id},
                            kStaffRow);
}
}  // namespace

Result<StaffScope> staff_scope(Connection& c, std::string_view tenant, std::string_view staff_id) {
  auto row = staff_row(c, tenant, staff_id);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return StaffScope{};
  StaffScope out;
  auto branches = text_list_of((*row)->branch_ids.value_or(""));
  if (branches.size() == 1) out.branch_id = branches.front();
  if ((*row)->company_id && !(*row)->company_id->empty()) out.company_id = (*row)->company_id;
  return out;
}

Result<domain::Place> own_place(Connection& c, std::string_view tenant, std::string_view staff_id) {
  auto scope = staff_scope(c, tenant, staff_id);
  if (!scope) return std::unexpected(std::move(scope.error()));
  return place_of_ids(c, tenant, scope->branch_id, scope->company_id);
}

Result<std::vector<domain::Place>> staff_places(Connection& c, std::string_view tenant, std::string_view staff_id) {
  auto row = staff_row(c, tenant, staff_id);
  if (!row) return std::unexpected(std::move(row.error()));
  std::vector<domain::Place> out;
  if (!*row) return out;
  auto branches = text_list_of((*row)->branch_ids.value_or(""));
  if (branches.empty()) {
    out.push_back((*row)->company_id ? domain::Place::company(*(*row)->company_id) : domain::Place{});
    return out;
  }
  for (const std::string& b : branches) {
    auto company =
        optional_text_row(c, "SELECT company_id FROM branches WHERE tenant_id = ?1 AND id = ?2", {tenant, b});
    if (!company) return std::unexpected(std::move(company.error()));
    out.push_back(domain::Place{std::move(*company), b});
  }
  return out;
}

Result<domain::Place> task_place(Connection& c, std::string_view tenant, const TaskPlaceFacts& task,
                                 const std::optional<std::string>& actor_id, bool has_visibility) {
  if (actor_id && !has_visibility && listed(task.assignee_ids, *actor_id)) return domain::Place{};
  return scope_of_row(c, tenant, PlacedTable::Tasks, task.id);
}

Result<domain::Place> appointment_place(Connection& c, std::string_view tenant, std::string_view appointment_id,
                                        const std::vector<std::string>& staff,
                                        const std::optional<std::string>& actor_id, bool has_visibility) {
  if (actor_id && !has_visibility && listed(staff, *actor_id)) return domain::Place{};
  return scope_of_row(c, tenant, PlacedTable::Appointments, appointment_id);
}

Result<bool> case_visible(Connection& c, std::string_view tenant, GrantSets sets, std::string_view case_id) {
  if (!sets.access) return true;
  if (!domain::admits_case(sets.access->helper, case_id)) return false;
  if (sets.visibility && !domain::admits_case(sets.visibility->helper, case_id)) return false;
  auto place = case_branch(c, tenant, case_id);
  if (!place) return std::unexpected(std::move(place.error()));
  if (!*place) return false;
  return grants_allow(*sets.access, sets.visibility, seeing(domain::Area::Faelle), **place);
}

Status check_case_access(const Tenant& tenant, std::string_view case_id, std::initializer_list<domain::Area> areas) {
  const GrantSets sets = grant_sets_of(tenant.store());
  if (!sets.access) return {};
  auto place = case_branch(tenant.connection(), tenant.id(), case_id);
  if (!place) return std::unexpected(std::move(place.error()));
  if (!*place) return std::unexpected(unknown_case(case_id));
  for (domain::Area area : areas) {
    if (!grants_allow(*sets.access, sets.visibility, seeing(area), **place)) continue;
    const bool listed_case = domain::admits_case(sets.access->helper, case_id) &&
                             (!sets.visibility || domain::admits_case(sets.visibility->helper, case_id));
    if (listed_case) return {};
    break;
  }
  return std::unexpected(unknown_case(case_id));
}

Result<bool> may_see_appointment(Store& store, std::string_view tenant, std::string_view appointment_id,
                                 const std::vector<std::string>& staff) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  const GrantSets sets = grant_sets_of(store);
  if (!sets.access) return true;
  std::optional<std::string> actor;
  if (store.signed_in()) actor = store.signed_in()->id;
  auto place = appointment_place(g->connection(), tenant, appointment_id, staff, actor, sets.visibility != nullptr);
  if (!place) return std::unexpected(std::move(place.error()));
  return grants_allow(*sets.access, sets.visibility, seeing(domain::Area::Kalender), *place);
}

}  // namespace pelora::store
