#include "store/cases/case_view.hpp"

#include <set>

#include "store/access/access_checks.hpp"
#include "store/access/person_rights.hpp"
#include "store/cases/case_history.hpp"

namespace pelora::store {

Result<std::string> company_of_case(const Tenant& t, std::string_view case_id,
                                    const std::optional<std::string>& branch_id) {
  auto place = place_of_case(t.connection(), t.id(), case_id, branch_id);
  if (!place) return std::unexpected(std::move(place.error()));
  if (!place->company_id) return std::unexpected(Error::make<ErrorCode::UnknownCompany>(""));
  return std::move(*place->company_id);
}

Result<std::map<std::string, std::vector<std::string>>> step_candidates_seeing(
    const Tenant& t, const ProcessDefinition& definition, const CaseRecord& record,
    const std::map<std::string, std::vector<std::string>>& step_assignees, std::vector<StaffCandidate> staff,
    const domain::Place& place) {
  auto seeing = people_seeing_case(t, record.id, place);
  if (!seeing) return std::unexpected(std::move(seeing.error()));
  const std::set<std::string, std::less<>> ids(seeing->begin(), seeing->end());
  std::erase_if(staff, [&](const StaffCandidate& s) { return !ids.contains(s.id); });
  return definition.step_candidates(record, step_assignees, staff);
}

// The layout's id is the document's own, set after the row is read.
constexpr auto kUsedLayoutRow =
    column_table(column<&UsedLayout::name>("l.name"), column<&UsedLayout::bound_paths>("v.bound_paths"));

Result<CaseView> load_case_view(const Tenant& t, const DefinitionReader& reader, std::string_view case_id) {
  Connection& c = t.connection();
  const std::string_view tenant = t.id();
  CaseView v;
  auto record = read_case(c, tenant, case_id);
  if (!record) return std::unexpected(std::move(record.error()));
  v.record = std::move(*record);

  auto definition = load_for_case(c, reader, tenant, v.record.definition_id, v.record.definition_version);
  if (!definition) return std::unexpected(std::move(definition.error()));
  v.definition = std::move(*definition);
  const ProcessDefinition& def = *v.definition.definition;

  if (auto it = v.record.fields.find("case.branch"); it != v.record.fields.end() && it->second.as_ref()) {
    v.branch_id = *it->second.as_ref();
    auto name = query_optional_row(c, "SELECT name FROM branches WHERE tenant_id = ?1 AND id = ?2",
                                   {tenant, *v.branch_id}, col_text);
    if (!name) return std::unexpected(std::move(name.error()));
    v.branch_name = std::move(*name);
  }

  auto documents =
      query_rows(c, kDocumentRow.select("FROM documents WHERE tenant_id = ?1 AND case_id = ?2 ORDER BY rowid"),
                 {tenant, case_id}, kDocumentRow);
  if (!documents) return std::unexpected(std::move(documents.error()));
  v.documents = std::move(*documents);

  auto assignees = read_step_assignees(c, tenant, case_id);
  if (!assignees) return std::unexpected(std::move(assignees.error()));
  v.step_assignees = std::move(*assignees);

  auto place = place_of_case(c, tenant, case_id, v.branch_id);
  if (!place) return std::unexpected(std::move(place.error()));
  auto staff = staff_candidates(c, tenant);
  if (!staff) return std::unexpected(std::move(staff.error()));
  auto candidates =
      step_candidates_seeing(t, def, v.record, v.step_assignees, std::move(*staff), *place);
  if (!candidates) return std::unexpected(std::move(candidates.error()));
  v.step_candidates = std::move(*candidates);

  v.steps = def.step_ids();
  v.has_request_block = def.has_request_block();
  v.coroner_on_site = def.coroner_on_site();

  auto states = read_step_states(c, tenant, case_id);
  if (!states) return std::unexpected(std::move(states.error()));
  v.step_states = std::move(*states);

  auto tasks = query_rows(c,
                          kTaskRow.select("FROM tasks WHERE tenant_id = ?1 AND case_id = ?2 AND (?3 IS NULL OR "
                                          "status = ?3) ORDER BY created_at, rowid"),
                          {tenant, case_id, std::nullopt}, kTaskRow);
  if (!tasks) return std::unexpected(std::move(tasks.error()));
  v.tasks = std::move(*tasks);

  // The layouts the documents are made with, each once.
  std::set<std::string> seen;
  for (const DocumentRecord& d : v.documents) {
    if (!seen.insert(d.template_id).second) continue;
    auto layout = query_optional_row(
        c,
        kUsedLayoutRow.select("FROM layouts l LEFT JOIN layout_versions v ON v.tenant_id = l.tenant_id AND "
                              "v.layout_id = l.id AND v.version = l.published_version "
                              "WHERE l.tenant_id = ?1 AND l.id = ?2"),
        {tenant, d.template_id}, kUsedLayoutRow);
    if (!layout) return std::unexpected(std::move(layout.error()));
    if (*layout) {
      (*layout)->layout_id = d.template_id;
      v.layouts.push_back(std::move(**layout));
    }
  }

  v.definition_documents = def.document_ids();

  // A tenant without any firm loads with the empty firm.
  v.company_id = place->company_id.value_or("");

  auto choices = read_case_choices(c, tenant, case_id);
  if (!choices) return std::unexpected(std::move(choices.error()));
  v.choices = std::move(*choices);

  auto conflicts = query_rows(
      c, kConflictRow.select("FROM conflicts WHERE tenant_id = ?1 AND case_id = ?2 ORDER BY created_at, rowid"),
      {tenant, case_id}, kConflictRow);
  if (!conflicts) return std::unexpected(std::move(conflicts.error()));
  v.conflicts = std::move(*conflicts);

  auto refused = case_refused(t, case_id);
  if (!refused) return std::unexpected(std::move(refused.error()));
  v.refused = *refused;
  return v;
}

Result<CaseView> case_view(Store& store, const DefinitionReader& reader, std::string_view tenant,
                           std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto a = check_case_access(*g, case_id, {domain::Area::Faelle}); !a)
    return std::unexpected(std::move(a.error()));
  return load_case_view(*g, reader, case_id);
}

Result<CaseView> case_view_with_cooling(Store& store, const DefinitionReader& reader, std::string_view tenant,
                                        std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto a = check_case_access(*g, case_id, {domain::Area::Faelle, domain::Area::Kuehlung}); !a)
    return std::unexpected(std::move(a.error()));
  return load_case_view(*g, reader, case_id);
}

}  // namespace pelora::store
