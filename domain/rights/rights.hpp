#pragma once
// The records in which a person's rights travel: the role-style summary
// `Rights`, the grants with their reach `Access`, and the places they are
// measured against. The checks themselves are pure functions of these records.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "domain/rights/area.hpp"
#include "domain/rights/requirement.hpp"

namespace pelora::domain {

// Where a record lives; neither set means an unplaced record.
struct Place {
  std::optional<std::string> company_id;
  std::optional<std::string> branch_id;

  // A record bound to a company only (invoices, company settings).
  static Place company(std::string company_id) { return {std::move(company_id), std::nullopt}; }
  bool operator==(const Place&) const = default;
};

// The places a grant reaches.
struct PlaceSet {
  std::set<std::string> firms;
  std::set<std::string> branches;
  bool all = false;

  static PlaceSet everything() { return {{}, {}, true}; }
  void unite(const PlaceSet& other);
  bool contains(const Place& place) const;
  static PlaceSet intersect(const PlaceSet& a, const PlaceSet& b);
  // Compact JSON object: all, firms, branches.
  std::string write_json() const;
  bool operator==(const PlaceSet&) const = default;
};

// The acting person's own places.
struct OwnPlaces {
  std::string company_id;
  std::vector<std::string> branch_ids;
  std::vector<std::string> firm_branch_ids;

  PlaceSet reach_set(Reach reach) const;
  bool operator==(const OwnPlaces&) const = default;
};

// Restricts a helper to single cases.
struct Helper {
  std::set<std::string> cases;
  bool operator==(const Helper&) const = default;
};

// Whether a (possibly absent) helper restriction admits a case.
bool admits_case(const std::optional<Helper>& helper, std::string_view case_id);

struct Access;

struct Rights {
  std::map<Area, std::string> levels;
  std::set<Right> rights;
  std::map<Area, Reach> reach;
  std::map<Right, Reach> right_reach;
  std::set<CreateKind> create;

  static Rights defaults();
  static Rights helper_preset();
  static Rights from_access(const Access& access);

  // The stored level when it is on the area's ladder, else the ladder's first level.
  std::string_view level(Area a) const;
  Reach area_reach(Area a) const;
  Reach right_reach_of(Right r) const;
  bool has_right(Right r) const { return rights.contains(r); }
  bool has_level(Area a, std::string_view level) const;
  bool has(const Requirement& requirement) const;

  bool operator==(const Rights&) const = default;
};

struct Grant {
  Area area;
  std::string level;
  Reach reach = Reach::Alle;
  bool operator==(const Grant&) const = default;
};
struct RightGrant {
  Right right;
  Reach reach = Reach::Alle;
  bool operator==(const RightGrant&) const = default;
};
struct CreateGrant {
  CreateKind kind = CreateKind::Orte;
  Reach reach = Reach::Alle;
  bool operator==(const CreateGrant&) const = default;
};

struct Visibility;

// A person's grants: the value against which every place-bound check runs.
struct Access {
  std::vector<Grant> grants;
  std::vector<RightGrant> right_grants;
  std::vector<CreateGrant> create_grants;
  OwnPlaces own;
  std::optional<Helper> helper;

  static Access full();
  static Access for_helper(OwnPlaces own, std::set<std::string> cases);
  // Appends the grants that a role's rights give: one per area above `kein`
  // and per special right, with their fitted reach, and the create grant
  // reaching everywhere; an equal grant already present is not repeated.
  void add_grants(const Rights& rights);

  bool allows(const Requirement& requirement, const Place& place) const;
  std::optional<PlaceSet> scope_for(const Requirement& requirement) const;
  std::optional<PlaceSet> level_scope(Area a, std::string_view level) const;
  std::optional<PlaceSet> right_scope(Right r) const;
  Rights rights_at(const Place& place) const;
  Visibility sight() const;

  bool operator==(const Access&) const = default;
};

}  // namespace pelora::domain
