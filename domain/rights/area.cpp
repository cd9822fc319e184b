#include "domain/rights/area.hpp"

#include <array>

namespace pelora::domain {
namespace {

struct AreaInfo {
  std::string_view key;
  std::string_view name;
  std::string_view label;
};

constexpr AreaInfo kAreas[kAreaCount] = {
    {"faelle", "Faelle", "Sterbefälle"},
    {"aufgaben", "Aufgaben", "Aufgaben"},
    {"kalender", "Kalender", "Kalender"},
    {"team", "Team", "Team"},
    {"rechnungen", "Rechnungen", "Rechnungen"},
    {"stammdaten", "Stammdaten", "Stammdaten"},
    {"ablaeufe", "Ablaeufe", "Abläufe und Dokumente"},
    {"team_einstellungen", "TeamEinstellungen", "Team-Einstellungen"},
    {"benutzer", "Benutzer", "Benutzer und Rollen"},
    {"verwaltung", "Verwaltung", "Firma und Verwaltung"},
    {"davuzovadod", "Davuzovadod", "Davuzovadod"},
    {"abmeldungen", "Abmeldungen", "Abmeldungen"},
    {"kuehlung", "Kuehlung", "Kühlung"},
    {"posteingang", "Posteingang", "Posteingang"},
    {"auswertungen", "Auswertungen", "Auswertungen"},
    {"lager", "Lager", "Lager"},
    {"vorsorge", "Vorsorge", "Vorsorge"},
    {"online_planner", "OnlinePlanner", "VizedoZereza"},
    {"memorial", "Memorial", "Gedenkseiten"},
};

struct RightInfo {
  std::string_view key;
  std::string_view name;
  std::string_view label;
  AcceptedReaches reaches;
};

constexpr AcceptedReaches kFirmaAlle{2, {Reach::Firma, Reach::Alle}};
constexpr AcceptedReaches kAlleOnly{1, {Reach::Alle}};
constexpr AcceptedReaches kEvery{3, {Reach::Niederlassungen, Reach::Firma, Reach::Alle}};

constexpr RightInfo kRights[kRightCount] = {
    {"antraege", "Antraege", "Alle Anträge entscheiden", kFirmaAlle},
    {"export", "Export", "Daten exportieren", kFirmaAlle},
    {"pc_einrichten", "PcEinrichten", "PC einrichten", kAlleOnly},
    {"protokoll", "Protokoll", "Protokoll ansehen", kAlleOnly},
    {"faelle_loeschen", "FaelleLoeschen", "Sterbefälle löschen", kAlleOnly},
    {"daten_loeschen", "DatenLoeschen", "Daten löschen", kAlleOnly},
    {"kasse_fuehren", "KasseFuehren", "Kasse führen", kEvery},
};

constexpr AreaLevels kKeinSehenBearbeiten{3, {kKein, kSehen, kBearbeiten}};
constexpr AreaLevels kEigeneAlle{2, {kEigene, kAlle}};
constexpr AreaLevels kKeinSehen{2, {kKein, kSehen}};
constexpr AreaLevels kKeinBisEinrichten{4, {kKein, kSehen, kBearbeiten, kEinrichten}};

constexpr std::array<Area, kAreaCount> kAllAreas = [] {
  std::array<Area, kAreaCount> a{};
  for (std::size_t i = 0; i < kAreaCount; ++i) a[i] = static_cast<Area>(i);
  return a;
}();
constexpr std::array<Right, kRightCount> kAllRights = [] {
  std::array<Right, kRightCount> a{};
  for (std::size_t i = 0; i < kRightCount; ++i) a[i] = static_cast<Right>(i);
  return a;
}();

constexpr std::string_view kLevelWords[] = {kKein, kEigene, kSehen, kBearbeiten, kAlle, kEinrichten};

}  // namespace

const AreaLevels AREA_LEVELS[kAreaCount] = {
    kKeinSehenBearbeiten,  // faelle
    kEigeneAlle,           // aufgaben
    kKeinSehen,            // kalender
    kEigeneAlle,           // team
    kKeinBisEinrichten,    // rechnungen
    kKeinSehenBearbeiten,  // stammdaten
    kKeinSehenBearbeiten,  // ablaeufe
    kKeinSehenBearbeiten,  // team_einstellungen
    kKeinSehenBearbeiten,  // benutzer
    kKeinSehenBearbeiten,  // verwaltung
    kKeinBisEinrichten,    // davuzovadod
    kKeinBisEinrichten,    // abmeldungen
    kKeinSehenBearbeiten,  // kuehlung
    kKeinSehenBearbeiten,  // posteingang
    kKeinSehen,            // auswertungen
    kKeinSehenBearbeiten,  // lager
    kKeinSehenBearbeiten,  // vorsorge
    kKeinBisEinrichten,    // online_planner
    kKeinBisEinrichten,    // memorial
};

const AcceptedReaches AREA_REACHES[kAreaCount] = {
    kEvery,      // faelle
    kEvery,      // aufgaben
    kEvery,      // kalender
    kEvery,      // team
    kFirmaAlle,  // rechnungen
    kFirmaAlle,  // stammdaten
    kFirmaAlle,  // ablaeufe
    kFirmaAlle,  // team_einstellungen
    kFirmaAlle,  // benutzer
    kFirmaAlle,  // verwaltung
    kEvery,      // davuzovadod
    kEvery,      // abmeldungen
    kEvery,      // kuehlung
    kAlleOnly,   // posteingang
    kEvery,      // auswertungen
    kAlleOnly,   // lager
    kEvery,      // vorsorge
    kEvery,      // online_planner
    kEvery,      // memorial
};

std::span<const Area> all_areas() {
  return kAllAreas;
}
std::span<const Right> all_rights() {
  return kAllRights;
}

std::string_view key(Area a) {
  return kAreas[index(a)].key;
}
std::string_view name(Area a) {
  return kAreas[index(a)].name;
}
std::string_view label(Area a) {
  return kAreas[index(a)].label;
}

std::optional<Area> area_from_key(std::string_view k) {
  for (std::size_t i = 0; i < kAreaCount; ++i) {
    if (kAreas[i].key == k) return static_cast<Area>(i);
  }
  return std::nullopt;
}

std::span<const std::string_view> ladder(Area a) {
  return AREA_LEVELS[index(a)].list();
}

std::optional<std::size_t> level_position(Area a, std::string_view level) {
  const AreaLevels& l = AREA_LEVELS[index(a)];
  for (std::size_t i = 0; i < l.count; ++i) {
    if (l.levels[i] == level) return i;
  }
  return std::nullopt;
}

std::string_view lowest_level(Area a) {
  for (std::string_view l : ladder(a)) {
    if (l != kKein) return l;
  }
  return top_level(a);
}

std::string_view first_level(Area a) {
  return ladder(a).front();
}
std::string_view top_level(Area a) {
  return ladder(a).back();
}

std::optional<std::string_view> level_label(Area a, std::string_view level) {
  if (!level_position(a, level)) return std::nullopt;
  if (level == kKein) return std::string_view{"kein Zugriff"};
  if (level == kEigene) return std::string_view{"nur eigene"};
  if (level == kAlle && a == Area::Team) return std::string_view{"Team sehen"};
  return canonical_level(level);
}

std::string_view canonical_level(std::string_view level) {
  for (std::string_view w : kLevelWords) {
    if (w == level) return w;
  }
  return {};
}

std::string_view key(Right r) {
  return kRights[index(r)].key;
}
std::string_view name(Right r) {
  return kRights[index(r)].name;
}
std::string_view label(Right r) {
  return kRights[index(r)].label;
}

std::optional<Right> right_from_key(std::string_view k) {
  for (std::size_t i = 0; i < kRightCount; ++i) {
    if (kRights[i].key == k) return static_cast<Right>(i);
  }
  return std::nullopt;
}

AcceptedReaches right_reaches(Right r) {
  return kRights[index(r)].reaches;
}

std::string_view key(Reach r) {
  switch (r) {
    case Reach::Niederlassungen:
      return "niederlassungen";
    case Reach::Firma:
      return "firma";
    case Reach::Alle:
      break;
  }
  return "alle";
}

Reach reach_from_text(std::string_view text) {
  if (text == "alle") return Reach::Alle;
  if (text == "firma") return Reach::Firma;
  return Reach::Niederlassungen;
}

Reach fit_reach(Reach r, std::span<const Reach> accepted) {
  for (Reach a : accepted) {
    if (a >= r) return a;
  }
  return Reach::Alle;
}

std::string_view key(CreateKind) {
  return "orte";
}

std::optional<CreateKind> create_kind_from_key(std::string_view k) {
  if (k == "orte") return CreateKind::Orte;
  return std::nullopt;
}

}  // namespace pelora::domain
