#pragma once
// Areas of work, their level ladders, special permissions, reaches and create
// kinds: the fixed vocabulary of the rights model. All tables are constant data.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pelora::domain {

// The areas of work, numbered; the number orders every map keyed by area.
enum class Area : std::uint8_t {
  Faelle = 0,
  Aufgaben,
  Kalender,
  Team,
  Rechnungen,
  Stammdaten,
  Ablaeufe,
  TeamEinstellungen,
  Benutzer,
  Verwaltung,
  Davuzovadod,
  Abmeldungen,
  Kuehlung,
  Posteingang,
  Auswertungen,
  Lager,
  Vorsorge,
  OnlinePlanner,
  Memorial,
};
inline constexpr std::size_t kAreaCount = 19;

// The special permissions.
enum class Right : std::uint8_t {
  Antraege = 0,
  Export,
  PcEinrichten,
  Protokoll,
  FaelleLoeschen,
  DatenLoeschen,
  KasseFuehren,
};
inline constexpr std::size_t kRightCount = 7;

// How far a grant reaches; larger means wider.
enum class Reach : std::uint8_t { Niederlassungen = 0, Firma = 1, Alle = 2 };

// The only create kind: creating places from the choice lists.
enum class CreateKind : std::uint8_t { Orte = 0 };

// The level words.
inline constexpr std::string_view kKein = "kein";
inline constexpr std::string_view kEigene = "eigene";
inline constexpr std::string_view kSehen = "sehen";
inline constexpr std::string_view kBearbeiten = "bearbeiten";
inline constexpr std::string_view kAlle = "alle";
inline constexpr std::string_view kEinrichten = "einrichten";

// One area's ladder of levels, lowest first.
struct AreaLevels {
  std::uint8_t count;
  std::string_view levels[4];
  std::span<const std::string_view> list() const { return {levels, count}; }
};
// Reaches an area or permission accepts, ascending; every list ends with alle.
struct AcceptedReaches {
  std::uint8_t count;
  Reach reaches[3];
  std::span<const Reach> list() const { return {reaches, count}; }
};

extern const AreaLevels AREA_LEVELS[kAreaCount];
extern const AcceptedReaches AREA_REACHES[kAreaCount];

inline constexpr std::size_t index(Area a) {
  return static_cast<std::size_t>(a);
}
inline constexpr std::size_t index(Right r) {
  return static_cast<std::size_t>(r);
}

// Every area and right in number order, for loops.
std::span<const Area> all_areas();
std::span<const Right> all_rights();

std::string_view key(Area a);
std::string_view name(Area a);
std::string_view label(Area a);
std::optional<Area> area_from_key(std::string_view key);

std::span<const std::string_view> ladder(Area a);
// Position of a level word on the area's ladder; none when it is not on it.
std::optional<std::size_t> level_position(Area a, std::string_view level);
// The first level on the ladder other than `kein`.
std::string_view lowest_level(Area a);
std::string_view first_level(Area a);
std::string_view top_level(Area a);
// German label of a level on the area's ladder; none when it is not on it.
std::optional<std::string_view> level_label(Area a, std::string_view level);
// The canonical, statically stored form of a level word; empty for unknown words.
std::string_view canonical_level(std::string_view level);

std::string_view key(Right r);
std::string_view name(Right r);
std::string_view label(Right r);
std::optional<Right> right_from_key(std::string_view key);
AcceptedReaches right_reaches(Right r);

std::string_view key(Reach r);
// Exactly `alle` and `firma` are read as such; every other text is `niederlassungen`.
Reach reach_from_text(std::string_view text);
// Fits a reach to an ascending list of accepted reaches.
Reach fit_reach(Reach r, std::span<const Reach> accepted);

std::string_view key(CreateKind k);
std::optional<CreateKind> create_kind_from_key(std::string_view key);

}  // namespace pelora::domain
