#include "store/access/row_filter.hpp"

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

Status complete_case_row_filter(Connection& c, std::string_view tenant, GrantSets sets, domain::Area area,
                                RowFilter& f) {
  const domain::Requirement need = seeing(area);
  for (const domain::Access* set : {sets.access, sets.visibility}) {
    if (!set) continue;
    f.scopes.push_back(set->scope_for(need));
    if (set->helper) f.id_sets.emplace_back(set->helper->cases.begin(), set->helper->cases.end());
  }
  auto branches = query_rows(c, "SELECT id, company_id FROM branches WHERE tenant_id = ?1", {tenant},
                             [&](const Row& r) -> Result<bool> {
                               Columns cols(r);
                               std::string id = cols.text(0);
                               auto company = cols.optional_text(1);
                               if (cols.error()) return std::unexpected(*cols.error());
                               if (company) f.branch_company.emplace(std::move(id), std::move(*company));
                               return true;
                             });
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
  // The branch of a case is the id of its `ref` value under "case.branch".
  auto cases = query_rows(c,
                          "SELECT c.id, c.fixed_company_id,"
                          " CASE WHEN json_valid(f.value_json) AND json_extract(f.value_json, '$.type') = 'ref'"
                          " AND json_type(f.value_json, '$.value') = 'text' THEN json_extract(f.value_json, '$.value') END"
                          " FROM cases c LEFT JOIN case_fields f"
                          " ON f.tenant_id = c.tenant_id AND f.case_id = c.id AND f.key = 'case.branch'"
                          " WHERE c.tenant_id = ?1",
                          {tenant}, [&](const Row& r) -> Result<bool> {
                            Columns cols(r);
                            std::string id = cols.text(0);
                            auto company = cols.optional_text(1);
                            auto branch = cols.optional_text(2);
                            if (cols.error()) return std::unexpected(*cols.error());
                            if (company) f.row_company.emplace(id, std::move(*company));
                            if (branch) f.row_branch.emplace(std::move(id), std::move(*branch));
                            return true;
                          });
  if (!cases) return std::unexpected(std::move(cases.error()));
  if (auto done = complete_case_row_filter(c, tenant, sets, area, f); !done) return std::unexpected(done.error());
  return f;
}

}  // namespace pelora::store
