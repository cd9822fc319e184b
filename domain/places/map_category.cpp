#include "domain/places/map_category.hpp"

#include <fmt/format.h>

#include "domain/unicode/text.hpp"

namespace pelora::domain {

namespace {

constexpr MapTag kHospiz[] = {{"healthcare", "hospice"}, {"amenity", "hospice"}, {"social_facility", "hospice"}};
constexpr MapTag kPflegeheim[] = {{"amenity", "nursing_home"}, {"social_facility", "nursing_home"}};
constexpr MapTag kKrankenhaus[] = {{"amenity", "hospital"}};
constexpr MapTag kPolizei[] = {{"amenity", "police"}};
constexpr MapTag kFriedhof[] = {{"landuse", "cemetery"}, {"amenity", "grave_yard"}};
constexpr MapTag kKrematorium[] = {{"amenity", "crematorium"}};
constexpr MapTag kTrauerhalle[] = {{"amenity", "funeral_hall"}};
constexpr MapTag kKirche[] = {{"amenity", "place_of_worship"}};
constexpr MapTag kArztpraxis[] = {{"amenity", "doctors"}, {"healthcare", "doctor"}};
constexpr MapTag kBetreut[] = {{"social_facility", "assisted_living"}};
constexpr MapTag kStandesamt[] = {{"government", "register_office"}};
constexpr MapTag kRathaus[] = {{"amenity", "townhall"}};
constexpr MapTag kSteinmetz[] = {{"craft", "stonemason"}};
constexpr MapTag kBlumen[] = {{"shop", "florist"}, {"shop", "garden_centre"}, {"craft", "gardener"}};
constexpr MapTag kWerkstatt[] = {{"shop", "car_repair"}, {"shop", "car"}};
constexpr MapTag kZeitung[] = {{"office", "newspaper"}, {"office", "publisher"}};

constexpr MapCategory kCategories[] = {
    {"hospiz", "Hospiz", kHospiz},
    {"pflegeheim", "Pflegeheim", kPflegeheim},
    {"krankenhaus", "Krankenhaus", kKrankenhaus},
    {"polizei", "Polizei", kPolizei},
    {"friedhof", "Friedhof", kFriedhof},
    {"krematorium", "Krematorium", kKrematorium},
    {"trauerhalle", "Trauerhalle", kTrauerhalle},
    {"kirche", "Kirche, Kapelle, Gotteshaus", kKirche},
    {"arztpraxis", "Arztpraxis", kArztpraxis},
    {"betreutes-wohnen", "Betreutes Wohnen, Seniorenheim", kBetreut},
    {"standesamt", "Standesamt", kStandesamt},
    {"rathaus", "Rathaus", kRathaus},
    {"steinmetz", "Steinmetz", kSteinmetz},
    {"blumen", "Blumen, Friedhofsgärtnerei", kBlumen},
    {"werkstatt", "Autohaus/Werkstatt", kWerkstatt},
    {"zeitung", "Zeitung/Verlag", kZeitung},
};

void replace_all(std::string& s, std::string_view from, std::string_view to) {
  std::size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::string::npos) {
    s.replace(pos, from.size(), to);
    pos += to.size();
  }
}

}  // namespace

const MapCategory* MapCategory::find(std::string_view key) {
  for (const auto& c : kCategories)
    if (c.key == key) return &c;
  return nullptr;
}

std::span<const MapCategory> MapCategory::all() { return kCategories; }

std::string place_key(std::string_view name) {
  std::string_view s = name.substr(0, name.find('/'));
  s = text::trim(s);
  if (s.ends_with(')')) {
    std::size_t open = s.substr(0, s.size() - 1).rfind('(');
    if (open != std::string_view::npos) s = text::trim(s.substr(0, open));
  }
  std::string out = text::to_lower(s);
  replace_all(out, "ä", "ae");
  replace_all(out, "ö", "oe");
  replace_all(out, "ü", "ue");
  replace_all(out, "ß", "ss");
  return out;
}

std::string area_of_town(const std::vector<PlaceArea>& areas, std::string_view town) {
  std::string key = place_key(town);
  for (const auto& a : areas)
    for (const auto& t : a.towns)
      if (place_key(t) == key) return a.name;
  return std::string(town);
}

std::string AreaError::message() const {
  switch (kind) {
    case Kind::EmptyName:
      return "an area needs a name";
    case Kind::NameTooLong:
      return fmt::format("area `{}` is too long", name);
    case Kind::NameTwice:
      return fmt::format("area `{}` is there twice", name);
    case Kind::NoTowns:
      return fmt::format("area `{}` reaches no Ortschaft", name);
    case Kind::TooMany:
      return "too many areas or Ortschaften";
    case Kind::TownTooLong:
      return fmt::format("Ortschaft `{}` is too long", name);
  }
  return {};
}

std::optional<AreaError> check_areas(const std::vector<PlaceArea>& areas) {
  using K = AreaError::Kind;
  std::size_t entries = areas.size();
  for (const auto& a : areas) entries += a.towns.size();
  if (entries > kMaxAreaEntries) return AreaError{K::TooMany, {}};
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const auto& a = areas[i];
    std::string_view name = text::trim(a.name);
    if (name.empty()) return AreaError{K::EmptyName, {}};
    if (a.name.size() > kMaxAreaNameBytes) return AreaError{K::NameTooLong, a.name};
    for (std::size_t j = 0; j < i; ++j)
      if (text::trim(areas[j].name) == name) return AreaError{K::NameTwice, std::string(name)};
    bool any = false;
    for (const auto& t : a.towns) {
      if (t.size() > kMaxTownNameBytes) return AreaError{K::TownTooLong, t};
      if (!text::is_blank(t)) any = true;
    }
    if (!any) return AreaError{K::NoTowns, a.name};
  }
  return std::nullopt;
}

}  // namespace pelora::domain
