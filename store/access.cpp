#include "store/access.hpp"

#include <array>
#include <utility>

namespace pelora::store {

std::optional<std::string_view> lowest_level(std::string_view area) {
  // Areas whose first level is not "kein" start at that level; the others at
  // the level after "kein".
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kAreas{{
      {"faelle", "sehen"},
      {"aufgaben", "eigene"},
      {"kalender", "sehen"},
      {"team", "eigene"},
      {"rechnungen", "sehen"},
      {"stammdaten", "sehen"},
      {"ablaeufe", "sehen"},
      {"team_einstellungen", "sehen"},
      {"benutzer", "sehen"},
      {"verwaltung", "sehen"},
      {"davuzovadod", "sehen"},
      {"abmeldungen", "sehen"},
      {"kuehlung", "sehen"},
      {"posteingang", "sehen"},
      {"auswertungen", "sehen"},
      {"lager", "sehen"},
      {"vorsorge", "sehen"},
      {"online_planner", "sehen"},
      {"memorial", "sehen"},
  }};
  for (const auto& [name, level] : kAreas) {
    if (name == area) return level;
  }
  return std::nullopt;
}

}  // namespace pelora::store
