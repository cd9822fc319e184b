#include "domain/rights/rights_json.hpp"

#include "domain/rights/area.hpp"
#include "support/json/json.hpp"

namespace pelora::domain {

namespace {
// Areas first (0..18), then rights, then any other word.
std::size_t word_rank(std::string_view word) {
  if (auto a = area_from_key(word)) return index(*a);
  if (auto r = right_from_key(word)) return 100 + index(*r);
  return 1000;
}
}  // namespace

bool RightsWordOrder::operator()(std::string_view a, std::string_view b) const {
  const std::size_t ra = word_rank(a), rb = word_rank(b);
  if (ra != rb) return ra < rb;
  return a < b;
}

const json::Record& json_record(json::Type<RawRights>) {
  static constexpr json::Field fields[] = {
      json::field<&RawRights::levels>("levels").defaulted(),
      json::field<&RawRights::rights>("rights").defaulted(),
      json::field<&RawRights::reach>("reach").defaulted(),
      json::field<&RawRights::right_reach>("right_reach").defaulted(),
      json::field<&RawRights::create>("create").defaulted(),
  };
  static constexpr json::Record record{"RawRights", fields};
  return record;
}

const json::Record& json_record(json::Type<RawGrant>) {
  static constexpr json::Field fields[] = {
      json::field<&RawGrant::area>("area"),
      json::field<&RawGrant::level>("level"),
      json::field<&RawGrant::reach>("reach").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"RawGrant", fields};
  return record;
}

const json::Record& json_record(json::Type<RawRightGrant>) {
  static constexpr json::Field fields[] = {
      json::field<&RawRightGrant::right>("right"),
      json::field<&RawRightGrant::reach>("reach").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"RawRightGrant", fields};
  return record;
}

const json::Record& json_record(json::Type<RawCreateGrant>) {
  static constexpr json::Field fields[] = {
      json::field<&RawCreateGrant::kind>("kind"),
      json::field<&RawCreateGrant::reach>("reach").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"RawCreateGrant", fields};
  return record;
}

const json::Record& json_record(json::Type<RawOwnPlaces>) {
  static constexpr json::Field fields[] = {
      json::field<&RawOwnPlaces::company_id>("company_id").defaulted(),
      json::field<&RawOwnPlaces::branch_ids>("branch_ids").defaulted(),
      json::field<&RawOwnPlaces::firm_branch_ids>("firm_branch_ids").defaulted(),
  };
  static constexpr json::Record record{"OwnPlaces", fields};
  return record;
}

const json::Record& json_record(json::Type<RawHelper>) {
  static constexpr json::Field fields[] = {
      json::field<&RawHelper::cases>("cases").defaulted(),
  };
  static constexpr json::Record record{"Helper", fields};
  return record;
}

const json::Record& json_record(json::Type<RawAccess>) {
  static constexpr json::Field fields[] = {
      json::field<&RawAccess::grants>("grants").defaulted(),
      json::field<&RawAccess::right_grants>("right_grants").defaulted(),
      json::field<&RawAccess::create_grants>("create_grants").defaulted().skip_if_empty(),
      json::field<&RawAccess::own>("own").defaulted(),
      json::field<&RawAccess::helper>("helper").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"RawAccess", fields};
  return record;
}

const json::Record& json_record(json::Type<RawPlaceSet>) {
  static constexpr json::Field fields[] = {
      json::field<&RawPlaceSet::all>("all").defaulted(),
      json::field<&RawPlaceSet::firms>("firms").defaulted(),
      json::field<&RawPlaceSet::branches>("branches").defaulted(),
  };
  static constexpr json::Record record{"PlaceSet", fields};
  return record;
}

const json::Record& json_record(json::Type<RawVisibility>) {
  static constexpr json::Field fields[] = {
      json::field<&RawVisibility::areas>("areas").defaulted(),
      json::field<&RawVisibility::cases>("cases").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"RawVisibility", fields};
  return record;
}

const json::Record& json_record(json::Type<Place>) {
  static constexpr json::Field fields[] = {
      json::field<&Place::company_id>("company_id"),
      json::field<&Place::branch_id>("branch_id"),
  };
  static constexpr json::Record record{"Place", fields};
  return record;
}

Rights rights_from_raw(RawRights raw) {
  Rights r = Rights::defaults();
  for (auto& [k, level] : raw.levels) {
    auto area = area_from_key(k);
    if (area && level_position(*area, level)) r.levels[*area] = std::move(level);
  }
  for (const std::string& k : raw.rights) {
    if (auto right = right_from_key(k)) r.rights.insert(*right);
  }
  for (const auto& [k, word] : raw.reach) {
    auto area = area_from_key(k);
    if (!area) continue;
    Reach fitted = fit_reach(reach_from_text(word), AREA_REACHES[index(*area)].list());
    if (fitted != Reach::Alle) r.reach[*area] = fitted;
  }
  for (const auto& [k, word] : raw.right_reach) {
    auto right = right_from_key(k);
    if (!right) continue;
    Reach fitted = fit_reach(reach_from_text(word), right_reaches(*right).list());
    if (fitted != Reach::Alle) r.right_reach[*right] = fitted;
  }
  for (const std::string& k : raw.create) {
    if (k == "orte") r.create.insert(CreateKind::Orte);
  }
  return r;
}

RawRights to_raw(const Rights& rights) {
  RawRights raw;
  for (Area a : all_areas()) raw.levels.emplace(key(a), rights.level(a));
  for (Right r : rights.rights) raw.rights.emplace_back(key(r));
  for (const auto& [a, r] : rights.reach) raw.reach.emplace(key(a), key(r));
  for (const auto& [right, r] : rights.right_reach) raw.right_reach.emplace(key(right), key(r));
  for (CreateKind k : rights.create) raw.create.emplace_back(key(k));
  return raw;
}

Access access_from_raw(RawAccess raw) {
  Access a;
  for (RawGrant& g : raw.grants) {
    auto area = area_from_key(g.area);
    if (!area || !level_position(*area, g.level)) continue;
    Reach reach = g.reach ? fit_reach(reach_from_text(*g.reach), AREA_REACHES[index(*area)].list()) : Reach::Alle;
    a.grants.push_back({*area, std::move(g.level), reach});
  }
  for (const RawRightGrant& g : raw.right_grants) {
    auto right = right_from_key(g.right);
    if (!right) continue;
    Reach reach = g.reach ? fit_reach(reach_from_text(*g.reach), right_reaches(*right).list()) : Reach::Alle;
    a.right_grants.push_back({*right, reach});
  }
  for (const RawCreateGrant& g : raw.create_grants) {
    if (g.kind == "orte") a.create_grants.push_back({CreateKind::Orte, Reach::Alle});
  }
  a.own = {std::move(raw.own.company_id), std::move(raw.own.branch_ids), std::move(raw.own.firm_branch_ids)};
  if (raw.helper) a.helper = Helper{{raw.helper->cases.begin(), raw.helper->cases.end()}};
  return a;
}

RawAccess to_raw(const Access& access) {
  RawAccess raw;
  for (const Grant& g : access.grants)
    raw.grants.push_back({std::string(key(g.area)), g.level, std::string(key(g.reach))});
  for (const RightGrant& g : access.right_grants) {
    raw.right_grants.push_back({std::string(key(g.right)), std::string(key(g.reach))});
  }
  for (const CreateGrant& g : access.create_grants) {
    raw.create_grants.push_back({std::string(key(g.kind)), std::string(key(g.reach))});
  }
  raw.own = {access.own.company_id, access.own.branch_ids, access.own.firm_branch_ids};
  if (access.helper) raw.helper = RawHelper{{access.helper->cases.begin(), access.helper->cases.end()}};
  return raw;
}

PlaceSet place_set_from_raw(RawPlaceSet raw) {
  return {{raw.firms.begin(), raw.firms.end()}, {raw.branches.begin(), raw.branches.end()}, raw.all};
}

RawPlaceSet to_raw(const PlaceSet& set) {
  return {set.all, {set.firms.begin(), set.firms.end()}, {set.branches.begin(), set.branches.end()}};
}

Visibility visibility_from_raw(RawVisibility raw) {
  Visibility v;
  for (auto& [k, set] : raw.areas) {
    if (auto area = area_from_key(k)) v.areas.emplace(*area, place_set_from_raw(std::move(set)));
  }
  if (raw.cases) v.cases.emplace(raw.cases->begin(), raw.cases->end());
  return v;
}

RawVisibility to_raw(const Visibility& visibility) {
  RawVisibility raw;
  for (const auto& [area, set] : visibility.areas) raw.areas.emplace(key(area), to_raw(set));
  if (visibility.cases) raw.cases.emplace(visibility.cases->begin(), visibility.cases->end());
  return raw;
}

}  // namespace pelora::domain
