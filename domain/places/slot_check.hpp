#pragma once
// The check of a wished ceremony and burial time against the rules of the
// cemetery and the ceremony hall, with German findings for staff.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/calendar/civil.hpp"
#include "domain/places/place_rules.hpp"

namespace pelora::domain {

enum class BurialKind : std::uint8_t { Urn, Coffin, Unspecified };
enum class BurialMode : std::uint8_t { Following, Later, Elsewhere, Unstated };

// "feuer" → urn, "erd" → coffin; "anschluss" → following, "spaeter" → later,
// "auswaerts"/"offen" → elsewhere.
BurialKind burial_kind_of(std::string_view funeral_kind);
BurialMode burial_mode_of(std::string_view burial_mode);

struct SlotRequest {
  std::optional<LocalTime> ceremony_at;
  std::optional<LocalTime> burial_at;
  BurialKind kind = BurialKind::Unspecified;
  BurialMode mode = BurialMode::Unstated;
};

struct BookedBurial {
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  BurialKind kind = BurialKind::Unspecified;
};

struct SlotContext {
  std::vector<BookedBurial> burials;
  std::optional<std::string> closed;
  std::optional<CemeteryRef> cemetery;
  std::optional<std::string> hall_name;
  CeremonyRules hall_rules;
  std::optional<CemeteryRef> hall_cemetery;
  std::uint32_t window_start = 9 * 60;
  std::uint32_t window_end = 17 * 60;
  std::uint32_t way_minutes = 0;
  std::uint32_t ceremony_minutes = 45;
};

enum class SlotOn : std::uint8_t { Ceremony, Burial };
enum class SlotLevel : std::uint8_t { Hint = 0, Warning = 1, Clearance = 2, Blocked = 3 };

std::string_view slot_on_word(SlotOn on);        // "ceremony", "burial"
std::string_view slot_level_word(SlotLevel l);   // "hint", "warning", "clearance", "blocked"

struct SlotFinding {
  std::string text;
  SlotOn on;
  SlotLevel level;
  bool operator==(const SlotFinding&) const = default;
};

struct SlotCheck {
  std::vector<SlotFinding> findings;
  std::vector<std::string> ceremony_times;
  std::optional<std::string> clearance;
  std::optional<LocalTime> burial_at;
};

SlotCheck check_ceremony_slot(const SlotRequest& request, const SlotContext& place);

// The burial time the request stands for.
std::optional<LocalTime> burial_time(const SlotRequest& request, const SlotContext& place);

// "2 Urnenbeisetzungen", "1 Erdbestattung", … when the half day is taken.
std::optional<std::string> capacity_note(const CemeteryRules& rules, BurialKind kind, std::uint32_t minute,
                                         const std::vector<BookedBurial>& burials);

// (urn or unspecified, coffin) burials booked in the half day of the minute.
std::pair<std::uint32_t, std::uint32_t> half_day_counts(const CemeteryRules& rules, std::uint32_t minute,
                                                        const std::vector<BookedBurial>& burials);

std::string alternative_hint(const SlotRequest& request, bool follow);

}  // namespace pelora::domain
