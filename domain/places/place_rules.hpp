#pragma once
// The rule records a place carries besides its address: when a cemetery takes
// ceremonies and burials, when it is closed, how many burials fit into a half
// day, fixed travel times, a hall's booking window and a place's pickup,
// delivery and opening times.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/calendar/civil.hpp"
#include "domain/calendar/holidays.hpp"
#include "domain/json/week.hpp"
#include "support/json/fwd.hpp"

namespace pelora::domain {

// Seven entries, Monday first.
using WeekLists = Week<std::vector<std::string>>;
using WeekTexts = Week<std::optional<std::string>>;

// Minute of the day of an "HH:MM" text (exactly five characters).
std::optional<std::uint32_t> clock_minutes(std::string_view text);
// "HH:MM-HH:MM" with a start strictly before the end.
std::optional<std::pair<std::uint32_t, std::uint32_t>> parse_window(std::string_view text);
// Minutes written as "HH:MM"; 1440 and more are written as they come.
std::string clock_text(std::uint32_t minutes);

struct BurialCapacity {
  std::optional<std::uint32_t> urns;
  std::optional<std::uint32_t> coffins;
  bool mixed = false;
  std::string noon = "12:00";

  static std::string default_noon() { return "12:00"; }
  bool is_default() const { return *this == BurialCapacity{}; }
  bool operator==(const BurialCapacity&) const = default;
};

struct ClosedDays {
  std::string from;
  std::string to;
  std::string note;
  bool operator==(const ClosedDays&) const = default;
};

struct FixedWay {
  std::string from;
  std::uint32_t minutes = 0;
  bool operator==(const FixedWay&) const = default;
};

struct CemeteryRules {
  std::optional<std::string> group_of;
  WeekLists ceremony_times;
  std::uint32_t tolerance_minutes = 60;
  std::uint32_t urn_ceremony_minutes = 45;
  std::uint32_t coffin_ceremony_minutes = 45;
  std::optional<std::string> earliest_burial;
  WeekTexts urn_latest;
  WeekTexts coffin_latest;
  std::optional<std::string> urn_late_until;
  std::optional<std::string> coffin_late_until;
  std::optional<std::string> saturday_by_arrangement;
  bool holidays = false;
  std::vector<ClosedDays> closed;
  BurialCapacity capacity;
  std::vector<FixedWay> ways;
  std::uint32_t burial_step_minutes = 45;

  bool is_default() const { return *this == CemeteryRules{}; }
  bool operator==(const CemeteryRules&) const = default;

  // Minutes of the first fixed way from exactly that place.
  std::optional<std::uint32_t> way_minutes(std::string_view from) const;
  // Why the cemetery is closed on the date: a closing period's note
  // ("Schließtag" when blank) or, with `holidays`, the public holiday's name.
  std::optional<std::string> closure_on(Date date, HolidayRegion region) const;
};

struct CeremonyRules {
  std::optional<std::string> window;
  bool cemetery_hours = false;
  bool is_default() const { return *this == CeremonyRules{}; }
  bool operator==(const CeremonyRules&) const = default;
};

struct PlaceTimes {
  WeekLists pickup;
  WeekLists delivery;
  WeekLists opening;
  bool is_default() const { return *this == PlaceTimes{}; }
  bool operator==(const PlaceTimes&) const = default;
};

// A cemetery as the checks see it; the rules are borrowed from the caller.
struct CemeteryRef {
  std::string name;
  const CemeteryRules* rules = nullptr;
  std::optional<std::string> group;

  // The reference when the rules hold anything beyond a group and fixed ways.
  std::optional<CemeteryRef> effective() const;
};

// English weekday names for configuration messages, Monday first.
std::string_view weekday_name(unsigned index);

// Why cemetery rules, closing periods or ways are refused.
struct PlaceRulesError {
  enum class Kind {
    BadClock,
    TooManyCeremonyTimes,
    RepeatedCeremonyTime,
    MinutesOutOfRange,
    BadDate,
    ClosingReversed,
    TooManyClosings,
    TooManyWays,
    RepeatedWay,
    CountTooHigh,
    BadWindow,
  };
  Kind kind;
  std::string a;  // where / weekday / field / value / from
  std::string b;  // value / weekday / to
  std::uint32_t value = 0, lowest = 0, highest = 0;
  std::string message() const;
  bool operator==(const PlaceRulesError&) const = default;
};

struct PlaceTimesError {
  enum class Kind { BadEntry, TooMany, Repeated };
  Kind kind;
  std::string value;
  std::string weekday;
  std::string section;
  std::string message() const;
  bool operator==(const PlaceTimesError&) const = default;
};

std::optional<PlaceRulesError> check_cemetery_rules(const CemeteryRules& rules);
// JSON forms (keys in field order; fields at their defaults are left out).
const json::Record& json_record(json::Type<BurialCapacity>);
const json::Record& json_record(json::Type<ClosedDays>);
const json::Record& json_record(json::Type<FixedWay>);
const json::Record& json_record(json::Type<CemeteryRules>);
const json::Record& json_record(json::Type<CeremonyRules>);
const json::Record& json_record(json::Type<PlaceTimes>);
std::optional<PlaceRulesError> check_ceremony_rules(const CeremonyRules& rules);
std::optional<PlaceTimesError> check_place_times(const PlaceTimes& times);

}  // namespace pelora::domain
