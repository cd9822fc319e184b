// The role check and the place-bound check of a requirement.
#include "domain/rights/rights.hpp"

namespace pelora::domain {
namespace {

// Helpers see their own tasks, calendar and team only on unplaced records.
bool helper_limited(const Access& access, Area a) {
  return access.helper && (a == Area::Aufgaben || a == Area::Kalender || a == Area::Team);
}

bool listed(const std::vector<std::string>& ids, const std::string& id) {
  for (const std::string& x : ids) {
    if (x == id) return true;
  }
  return false;
}

// Whether the reach set of `reach` covers the place, without building the set.
bool reach_covers(const OwnPlaces& own, Reach reach, const Place& place) {
  if (reach == Reach::Alle) return true;
  if (!place.company_id && !place.branch_id) return true;
  const bool whole_company = reach == Reach::Firma || own.branch_ids.empty();
  if (place.branch_id) {
    if (listed(own.branch_ids, *place.branch_id)) return true;
    if (whole_company && listed(own.firm_branch_ids, *place.branch_id)) return true;
  }
  return whole_company && place.company_id && *place.company_id == own.company_id;
}

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

bool Rights::has_level(Area a, std::string_view wanted) const {
  auto want = level_position(a, wanted);
  if (!want) return false;
  return *level_position(a, level(a)) >= *want;
}

bool Rights::has(const Requirement& requirement) const {
  return std::visit(Overloaded{
                        [](const Requirement::Everyone&) { return true; },
                        [&](const Requirement::AreaLevel& r) { return has_level(r.area, r.level); },
                        [&](const Requirement::RightNeeded& r) { return has_right(r.right); },
                        [&](const Requirement::Create&) {
                          if (!create.empty()) return true;
                          if (!has_level(Area::Stammdaten, kBearbeiten)) return false;
                          auto it = reach.find(Area::Stammdaten);
                          return it == reach.end() || it->second == Reach::Alle;
                        },
                        [&](const Requirement::Any& r) {
                          for (const Requirement& m : r.members) {
                            if (has(m)) return true;
                          }
                          return false;
                        },
                    },
                    requirement.value);
}

PlaceSet OwnPlaces::reach_set(Reach r) const {
  PlaceSet s;
  switch (r) {
    case Reach::Alle:
      s.all = true;
      break;
    case Reach::Firma:
      s.firms.insert(company_id);
      s.branches.insert(firm_branch_ids.begin(), firm_branch_ids.end());
      s.branches.insert(branch_ids.begin(), branch_ids.end());
      break;
    case Reach::Niederlassungen:
      if (!branch_ids.empty()) {
        s.branches.insert(branch_ids.begin(), branch_ids.end());
      } else {
        s.firms.insert(company_id);
        s.branches.insert(firm_branch_ids.begin(), firm_branch_ids.end());
      }
      break;
  }
  return s;
}

void PlaceSet::unite(const PlaceSet& other) {
  all = all || other.all;
  firms.insert(other.firms.begin(), other.firms.end());
  branches.insert(other.branches.begin(), other.branches.end());
}

bool PlaceSet::contains(const Place& place) const {
  if (all) return true;
  if (!place.company_id && !place.branch_id) return true;
  if (place.branch_id && branches.contains(*place.branch_id)) return true;
  if (place.company_id && firms.contains(*place.company_id)) return true;
  return false;
}

std::optional<PlaceSet> Access::level_scope(Area a, std::string_view wanted) const {
  auto want = level_position(a, wanted);
  if (!want) return std::nullopt;
  std::optional<PlaceSet> result;
  for (const Grant& g : grants) {
    if (g.area != a) continue;
    auto pos = level_position(a, g.level);
    if (!pos || *pos < *want) continue;
    if (!result) result.emplace();
    result->unite(own.reach_set(g.reach));
  }
  if (helper_limited(*this, a) && result) return PlaceSet{};
  return result;
}

std::optional<PlaceSet> Access::right_scope(Right r) const {
  std::optional<PlaceSet> result;
  for (const RightGrant& g : right_grants) {
    if (g.right != r) continue;
    if (!result) result.emplace();
    result->unite(own.reach_set(g.reach));
  }
  return result;
}

std::optional<PlaceSet> Access::scope_for(const Requirement& requirement) const {
  return std::visit(Overloaded{
                        [](const Requirement::Everyone&) -> std::optional<PlaceSet> { return PlaceSet::everything(); },
                        [&](const Requirement::AreaLevel& r) { return level_scope(r.area, r.level); },
                        [&](const Requirement::RightNeeded& r) { return right_scope(r.right); },
                        [&](const Requirement::Create&) {
                          std::optional<PlaceSet> result;
                          for (const CreateGrant& g : create_grants) {
                            if (!result) result.emplace();
                            result->unite(own.reach_set(g.reach));
                          }
                          for (const Grant& g : grants) {
                            if (g.area == Area::Stammdaten && g.level == kBearbeiten && g.reach == Reach::Alle) {
                              if (!result) result.emplace();
                              result->all = true;
                              break;
                            }
                          }
                          return result;
                        },
                        [&](const Requirement::Any& r) {
                          std::optional<PlaceSet> result;
                          for (const Requirement& m : r.members) {
                            if (auto s = scope_for(m)) {
                              if (!result) result.emplace();
                              result->unite(*s);
                            }
                          }
                          return result;
                        },
                    },
                    requirement.value);
}

bool Access::allows(const Requirement& requirement, const Place& place) const {
  if (std::holds_alternative<Requirement::Everyone>(requirement.value)) return true;
  if (const auto* any = std::get_if<Requirement::Any>(&requirement.value)) {
    for (const Requirement& m : any->members) {
      if (allows(m, place)) return true;
    }
    return false;
  }
  // Containment in a union is containment in one of its parts, so the grants
  // are tested one by one instead of building the scope.
  if (const auto* r = std::get_if<Requirement::AreaLevel>(&requirement.value)) {
    auto want = level_position(r->area, r->level);
    if (!want) return false;
    const bool limited = helper_limited(*this, r->area);
    for (const Grant& g : grants) {
      if (g.area != r->area) continue;
      auto pos = level_position(g.area, g.level);
      if (!pos || *pos < *want) continue;
      if (limited ? (!place.company_id && !place.branch_id) : reach_covers(own, g.reach, place)) return true;
    }
    return false;
  }
  if (const auto* r = std::get_if<Requirement::RightNeeded>(&requirement.value)) {
    for (const RightGrant& g : right_grants) {
      if (g.right == r->right && reach_covers(own, g.reach, place)) return true;
    }
    return false;
  }
  auto scope = scope_for(requirement);
  if (!scope) return false;
  return scope->contains(place);
}

Rights Access::rights_at(const Place& place) const {
  Rights r = Rights::from_access(*this);
  for (Area a : all_areas()) r.levels[a] = std::string(first_level(a));
  for (const Grant& g : grants) {
    auto pos = level_position(g.area, g.level);
    if (!pos || *pos <= *level_position(g.area, r.level(g.area))) continue;
    PlaceSet scope = helper_limited(*this, g.area) ? PlaceSet{} : own.reach_set(g.reach);
    if (scope.contains(place)) r.levels[g.area] = g.level;
  }
  return r;
}

}  // namespace pelora::domain
