#pragma once
// A person's or a device's sight: per area the places whose records a device
// holds, and for a helper the single cases.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "domain/rights/rights.hpp"

namespace pelora::domain {

struct Visibility {
  std::map<Area, PlaceSet> areas;
  std::optional<std::set<std::string>> cases;

  bool area_contains(Area a, const Place& place) const;
  bool shows_case(std::string_view case_id, const Place& case_place) const;
  static Visibility intersect(const Visibility& a, const Visibility& b);
  // 16 lower-case hex digits: FNV-1a 64 of the compact JSON form of the sight,
  // in which only the presence of a case list counts, not its ids.
  std::string fingerprint() const;

  bool operator==(const Visibility&) const = default;
};

// The areas a computed sight covers, in this order.
inline constexpr Area kSightAreas[] = {Area::Faelle,     Area::Aufgaben,    Area::Kalender, Area::Team,
                                       Area::Rechnungen, Area::Abmeldungen, Area::Kuehlung};

}  // namespace pelora::domain
