#include "store/access/row_filter.hpp"

#include "store/db/column_table.hpp"

namespace pelora::store {

domain::Place RowFilter::place_of(std::string_view id) const {
  domain::Place place;
  if (auto b = row_branch.find(id); b != row_branch.end()) place.branch_id = b->second;
  if (auto c = row_company.find(id); c != row_company.end() && known_companies.contains(c->second)) {
    place.company_id = c->second;
  } else if (place.branch_id) {
    if (auto bc = branch_company.find(*place.branch_id);
        bc != branch_company.end() && known_companies.contains(bc->second))
      place.company_id = bc->second;
  }
  return place;
}

bool RowFilter::admits(std::string_view id) const {
  const domain::Place place = place_of(id);
  for (const auto& scope : scopes) {
    if (!scope || !scope->contains(place)) return false;
  }
  for (const auto& ids : id_sets) {
    if (!ids.contains(id)) return false;
  }
  return true;
}

namespace {

struct BranchCompany {
  std::string id;
  std::optional<std::string> company;
};
constexpr auto kBranchCompany =
    column_table(column<&BranchCompany::id>("id"), column<&BranchCompany::company>("company_id"));

// The branch of a case is the id of its `ref` value under "case.branch".
struct CaseCompanyBranch {
  std::string id;
  std::optional<std::string> company;
  std::optional<std::string> branch;
};
constexpr auto kCaseCompanyBranch = column_table(
    column<&CaseCompanyBranch::id>("c.id"), column<&CaseCompanyBranch::company>("c.fixed_company_id"),
    column<&CaseCompanyBranch::branch>("CASE WHEN json_valid(f.value_json) AND json_extract(f.value_json, '$.type') = "
                                       "'ref' AND json_type(f.value_json, '$.value') = 'text' THEN "
                                       "json_extract(f.value_json, '$.value') END"));

}  // namespace

Status complete_case_row_filter(Connection& c, std::string_view tenant, GrantSets sets, domain::Area area,
                                RowFilter& f) {
  const domain::Requirement need = seeing(area);
  for (const domain::Access* set : {sets.access, sets.visibility}) {
    if (!set) continue;
    f.scopes.push_back(set->scope_for(need));
    if (set->helper) f.id_sets.emplace_back(set->helper->cases.begin(), set->helper->cases.end());
  }
  auto branches = query_rows(c, kBranchCompany.select("FROM branches WHERE tenant_id = ?1"), {tenant}, kBranchCompany);
  if (branches)
    for (auto& [id, company] : *branches)
      if (company) f.branch_company.emplace(std::move(id), std::move(*company));
  if (!branches) return std::unexpected(std::move(branches.error()));
  auto companies = query_rows(c, "SELECT id FROM companies WHERE tenant_id = ?1", {tenant}, [&](const Row& r) {
    auto id = r.text(0);
    if (!id) return Result<bool>(std::unexpected(std::move(id.error())));
    f.known_companies.insert(std::move(*id));
    return Result<bool>(true);
  });
  if (!companies) return std::unexpected(std::move(companies.error()));
  return {};
}

Result<RowFilter> case_row_filter(Connection& c, std::string_view tenant, GrantSets sets, domain::Area area) {
  RowFilter f;
  auto cases = query_rows(c,
                          kCaseCompanyBranch.select(
                              "FROM cases c LEFT JOIN case_fields f ON f.tenant_id = c.tenant_id AND f.case_id = c.id "
                              "AND f.key = 'case.branch' WHERE c.tenant_id = ?1"),
                          {tenant}, kCaseCompanyBranch);
  if (cases)
    for (auto& row : *cases) {
      if (row.company) f.row_company.emplace(row.id, std::move(*row.company));
      if (row.branch) f.row_branch.emplace(std::move(row.id), std::move(*row.branch));
    }
  if (!cases) return std::unexpected(std::move(cases.error()));
  if (auto done = complete_case_row_filter(c, tenant, sets, area, f); !done) return std::unexpected(done.error());
  return f;
}

}  // namespace pelora::store
