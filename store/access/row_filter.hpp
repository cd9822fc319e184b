#pragma once

// The filter that list reads apply to rows they have already read: per area
// the person's grant scope, the place of every row, and the sets of ids a
// row must be in.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "store/access/access_checks.hpp"

namespace pelora::store {

struct RowFilter {
  // One entry per required area; an absent scope lets no row pass.
  std::vector<std::optional<domain::PlaceSet>> scopes;
  std::map<std::string, std::string, std::less<>> row_company;
  std::map<std::string, std::string, std::less<>> row_branch;
  std::map<std::string, std::string, std::less<>> branch_company;
  std::set<std::string, std::less<>> known_companies;
  // A row must be in every one of these.
  std::vector<std::set<std::string, std::less<>>> id_sets;

  domain::Place place_of(std::string_view id) const;
  bool admits(std::string_view id) const;
};

// The filter of the cases for one area at its lowest level: one scope per
// present grant set, the place of every case of the tenant, and the listed
// cases of a set that restricts to them. A constant number of statements.
Result<RowFilter> case_row_filter(Connection& c, std::string_view tenant, GrantSets sets, domain::Area area);
// The same for a caller that has read the firm and branch of every case
// already (`row_company`, `row_branch` filled): only the tenant's branches and
// firms are read.
Status complete_case_row_filter(Connection& c, std::string_view tenant, GrantSets sets, domain::Area area,
                                RowFilter& filter);

}  // namespace pelora::store
