#include "domain/rights/rights.hpp"

#include <algorithm>

namespace pelora::domain {

Rights Rights::defaults() {
  Rights r;
  for (Area a : all_areas()) r.levels.emplace(a, std::string(first_level(a)));
  return r;
}

Rights Rights::helper_preset() {
  Rights r = defaults();
  r.levels[Area::Faelle] = kSehen;
  r.levels[Area::Aufgaben] = kEigene;
  r.levels[Area::Kalender] = kSehen;
  r.levels[Area::Team] = kEigene;
  r.reach[Area::Faelle] = Reach::Firma;
  return r;
}

std::string_view Rights::level(Area a) const {
  auto it = levels.find(a);
  if (it != levels.end() && level_position(a, it->second)) return it->second;
  return first_level(a);
}

Reach Rights::area_reach(Area a) const {
  auto it = reach.find(a);
  Reach r = it == reach.end() ? Reach::Alle : it->second;
  return fit_reach(r, AREA_REACHES[index(a)].list());
}

Reach Rights::right_reach_of(Right right) const {
  auto it = right_reach.find(right);
  Reach r = it == right_reach.end() ? Reach::Alle : it->second;
  return fit_reach(r, right_reaches(right).list());
}

Rights Rights::from_access(const Access& access) {
  Rights r = defaults();
  for (const Grant& g : access.grants) {
    auto wanted = level_position(g.area, g.level);
    if (!wanted) continue;
    if (*level_position(g.area, r.level(g.area)) >= *wanted) continue;
    r.levels[g.area] = g.level;
  }
  for (const RightGrant& g : access.right_grants) r.rights.insert(g.right);
  if (!access.create_grants.empty()) r.create.insert(CreateKind::Orte);
  return r;
}

Access Access::full() {
  Access a;
  for (Area area : all_areas()) a.grants.push_back({area, std::string(top_level(area)), Reach::Alle});
  for (Right right : all_rights()) a.right_grants.push_back({right, Reach::Alle});
  a.create_grants.push_back({CreateKind::Orte, Reach::Alle});
  return a;
}

void Access::add_grants(const Rights& rights) {
  for (Area area : all_areas()) {
    std::string_view level = rights.level(area);
    if (level == kKein) continue;
    Grant g{area, std::string(level), rights.area_reach(area)};
    if (std::find(grants.begin(), grants.end(), g) == grants.end()) grants.push_back(std::move(g));
  }
  for (Right right : rights.rights) {
    RightGrant g{right, rights.right_reach_of(right)};
    if (std::find(right_grants.begin(), right_grants.end(), g) == right_grants.end()) right_grants.push_back(g);
  }
  for (CreateKind kind : rights.create) {
    if (create_grants.empty()) create_grants.push_back({kind, Reach::Alle});
  }
}

Access Access::for_helper(OwnPlaces own, std::set<std::string> cases) {
  Access a;
  a.add_grants(Rights::helper_preset());
  a.own = std::move(own);
  a.helper = Helper{std::move(cases)};
  return a;
}

bool admits_case(const std::optional<Helper>& helper, std::string_view case_id) {
  if (!helper) return true;
  return helper->cases.find(std::string(case_id)) != helper->cases.end();
}

}  // namespace pelora::domain
