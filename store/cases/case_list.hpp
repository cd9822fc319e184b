#pragma once

// The case lists of the application (overview, trash, archive, search,
// deregistration overview, cooling board): one query over the tenant's cases,
// newest first, cut down to the cases the acting person may see. A list
// costs a fixed number of statements whatever the number of cases.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/cases/field_value.hpp"
#include "store/db/store.hpp"

namespace pelora::store {

struct CaseRow {
  std::string id;
  std::string created_at;
  std::string definition_id;
  std::uint32_t definition_version = 0;
  std::optional<std::string> number;
  std::optional<std::string> fixed_company_id;
  std::int64_t open_step_tasks = 0;
  std::int64_t open_conflicts = 0;
  bool refused = false;
  domain::FieldValues summary;
  std::map<std::string, std::string> step_states;
};

enum class CaseFilter : int {
  Active = 0,   // not trashed, not archived
  Trashed = 1,
  Archived = 2,
  Searchable = 3,  // not trashed
};

// The tenant's cases under `filter`, newest first, without the summary, the
// step states or any cut to what a person may see; the three counts only
// when `with_counts` (else they read 0, 0, false).
Result<std::vector<CaseRow>> case_table_rows(Connection& c, std::string_view tenant, CaseFilter filter,
                                             bool with_counts);

Result<std::vector<CaseRow>> case_rows(Store& store, std::string_view tenant, bool with_counts, bool restricted,
                                       CaseFilter filter);

// The case overview.
inline Result<std::vector<CaseRow>> case_list_with_counts(Store& store, std::string_view tenant) {
  return case_rows(store, tenant, true, true, CaseFilter::Active);
}
// The deregistration overview.
inline Result<std::vector<CaseRow>> active_case_rows(Store& store, std::string_view tenant) {
  return case_rows(store, tenant, false, true, CaseFilter::Active);
}
inline Result<std::vector<CaseRow>> trashed_case_rows(Store& store, std::string_view tenant) {
  return case_rows(store, tenant, false, true, CaseFilter::Trashed);
}
inline Result<std::vector<CaseRow>> archived_case_rows(Store& store, std::string_view tenant) {
  return case_rows(store, tenant, false, true, CaseFilter::Archived);
}
inline Result<std::vector<CaseRow>> searchable_case_rows(Store& store, std::string_view tenant) {
  return case_rows(store, tenant, false, true, CaseFilter::Searchable);
}

// Chosen field values of every case the person may see: case id to key to value.
using CaseFieldMap = std::map<std::string, domain::FieldValues, std::less<>>;
Result<CaseFieldMap> case_field_values(Store& store, std::string_view tenant, const std::vector<std::string>& keys);

// The active cases a person sees only through the cooling area.
Result<std::vector<CaseRow>> cooling_only_cases(Store& store, std::string_view tenant);

// The values of `keys` of every case of the tenant in one statement; values
// that do not read are skipped.
Result<CaseFieldMap> case_fields_by_keys(Connection& c, std::string_view tenant, const std::vector<std::string>& keys);
// The step states of every case of the tenant.
Result<std::map<std::string, std::map<std::string, std::string>, std::less<>>> all_step_states(
    Connection& c, std::string_view tenant);

}  // namespace pelora::store
