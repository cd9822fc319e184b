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

Access Access::for_helper(OwnPlaces own, std::set<std::string> cases) {
  const Rights preset = Rights::helper_preset();
  Access a;
  for (Area area : all_areas()) {
    std::string_view level = preset.level(area);
    if (level == kKein) continue;
    Grant g{area, std::string(level), preset.area_reach(area)};
    if (std::find(a.grants.begin(), a.grants.end(), g) == a.grants.end()) a.grants.push_back(std::move(g));
  }
  for (Right right : preset.rights) {
    RightGrant g{right, preset.right_reach_of(right)};
    if (std::find(a.right_grants.begin(), a.right_grants.end(), g) == a.right_grants.end()) a.right_grants.push_back(g);
  }
  for (CreateKind kind : preset.create) {
    if (a.create_grants.empty()) a.create_grants.push_back({kind, Reach::Alle});
  }
  a.own = std::move(own);
  a.helper = Helper{std::move(cases)};
  return a;
}

bool admits_case(const std::optional<Helper>& helper, std::string_view case_id) {
  if (!helper) return true;
  return helper->cases.find(std::string(case_id)) != helper->cases.end();
}

}  // namespace pelora::domain
