#pragma once
// A declared case field of a process definition with all its sub-records.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/cases/condition.hpp"
#include "domain/schema/field_kind.hpp"
#include "support/json/boxed.hpp"

namespace pelora::domain {

enum class CalendarColor : std::uint8_t { Blau = 0, Gruen, Violett, Tuerkis, Rosa, Gelb, Rot, Grau };
std::string_view word(CalendarColor c);
// Only the eight colour words.
std::optional<CalendarColor> parse_calendar_color(std::string_view text);

enum class FieldTone : std::uint8_t { Info = 0, Warn };
enum class FieldShows : std::uint8_t { CasePayer = 0, NewspaperAreas };
enum class TimesKind : std::uint8_t { Pickup = 0, Delivery, Opening };
enum class ChainDeadlineOf : std::uint8_t { Stamp = 0, Application };

struct IdCardTargets {
  std::optional<std::string> last_name;
  std::optional<std::string> first_name;
  std::optional<std::string> address;
  std::optional<std::string> birth_date;
  bool operator==(const IdCardTargets&) const = default;
};

struct ConfirmHint {
  std::string text;
  bool operator==(const ConfirmHint&) const = default;
};

struct ChoiceOption {
  std::string key;
  std::string label;
  bool leaves_open = false;
  std::optional<std::string> send_to;
  std::optional<std::string> place;
  std::optional<std::string> place_from;
  bool single = false;
  bool as_pdf = false;
  std::optional<std::string> hint;
  std::optional<std::string> mail_sets;
  Boxed<IdCardTargets> reads_id;
  std::optional<ConfirmHint> confirm_hint;
  bool hidden = false;
  bool operator==(const ChoiceOption&) const = default;
};

struct LabelRule {
  Conditions when;
  std::string label;
  bool operator==(const LabelRule&) const = default;
};

struct PrefillRule {
  Conditions when;
  std::string value;
  bool operator==(const PrefillRule&) const = default;
};

struct RowRule {
  std::string key;
  Conditions when;
  std::optional<std::string> count_from;
  std::map<std::string, std::string> values;
  bool operator==(const RowRule&) const = default;
};

struct Rotation {
  std::vector<std::string> options;
  // The option at position n modulo the number of options; none without options.
  const std::string* pick(std::uint64_t n) const;
  bool operator==(const Rotation&) const = default;
};

struct CalendarMark {
  std::string title;
  std::vector<LabelRule> title_when;
  CalendarColor color = CalendarColor::Blau;
  std::optional<std::uint32_t> minutes;
  std::optional<std::uint32_t> before;
  std::optional<std::uint32_t> after;
  std::optional<std::string> until;
  std::vector<std::string> details;
  std::optional<std::string> second_of;
  bool edge_time = false;
  Conditions speech_when;

  std::string_view title_for(ValueLookup lookup) const;
  std::string title_rule_key(ValueLookup lookup) const;
  bool speech_applies(ValueLookup lookup) const;
  bool operator==(const CalendarMark&) const = default;
};

struct RowAppointments {
  std::string at;
  std::optional<std::string> done;
  CalendarMark calendar;
  bool operator==(const RowAppointments&) const = default;
};

struct HintSign {
  std::vector<std::string> documents;
  std::string sets;
  bool operator==(const HintSign&) const = default;
};

struct TripAfter {
  std::string field;
  Conditions when;
  bool next_day = false;
  bool operator==(const TripAfter&) const = default;
};

struct TimesFrom {
  std::string place;
  TimesKind kind = TimesKind::Pickup;
  std::vector<TripAfter> after;
  bool operator==(const TimesFrom&) const = default;
};

struct TripsFrom {
  std::string place;
  std::vector<TripAfter> after;
  bool coffins = false;
  bool operator==(const TripsFrom&) const = default;
};

struct LeadFrom {
  std::string place;
  std::string before;
  bool operator==(const LeadFrom&) const = default;
};

struct PlaceFact {
  std::optional<std::string> grave_cross;
  std::optional<std::string> grave_anonymous;
  std::optional<std::string> work;
  std::optional<std::string> place;
  std::optional<std::string> own_branch;
  std::optional<std::string> feature;
  bool coroner_on_site = false;
  std::optional<std::string> abroad;
  bool operator==(const PlaceFact&) const = default;
};

struct PlaceOfWork {
  std::string work;
  std::string place;
  std::optional<std::string> prefer;
  std::optional<std::string> week_of;
  bool operator==(const PlaceOfWork&) const = default;
};

struct SubmitBy {
  std::string places;
  std::string appears;
  bool operator==(const SubmitBy&) const = default;
};

// A deadline of the cremation chain and the papers it concerns.
struct ChainDeadline {
  ChainDeadlineOf of = ChainDeadlineOf::Stamp;
  std::vector<std::string> documents;
  std::optional<std::string> at;
  std::optional<std::string> scan;
  std::optional<std::string> rule;
  std::optional<std::string> warning;
  bool listed_only = false;
  bool none_without_stamp = false;
  bool operator==(const ChainDeadline&) const = default;
};

// The case fields the cremation chain follows.
struct ChainFollow {
  std::string moved;
  std::string inform;
  std::string informed;
  std::string urn_special;
  std::string slip;
  std::optional<std::string> delivery_trip;
  std::optional<std::string> pickup_trip;
  std::optional<std::string> pickup_address;
  std::optional<std::string> stamp_early;
  std::optional<std::string> coroner_before_on_site;
  std::optional<std::string> coroner_request_note;
  std::optional<std::string> urn_errand_staff;
  std::optional<std::string> urn_errand_at;
  std::optional<std::string> urn_errand_check;
  std::vector<std::string> registry_workdays;
  std::optional<std::string> no_stamp;
  bool operator==(const ChainFollow&) const = default;
};

struct TownsFrom {
  std::string places;
  std::optional<std::string> town_of;
  std::optional<std::string> must;
  bool operator==(const TownsFrom&) const = default;
};

struct ParishFrom {
  std::string town_of;
  std::string confession_of;
  std::map<std::string, std::string> confessions;
  bool no_suggestion = false;
  bool any_confession = false;
  std::optional<std::string> town_text;
  std::optional<std::string> name_into;
  std::optional<std::string> confirmed_by;
  bool operator==(const ParishFrom&) const = default;
};

struct TravelFrom {
  std::string from;
  std::string to;
  bool operator==(const TravelFrom&) const = default;
};

struct WarnText {
  std::string field;
  std::string text;
  bool operator==(const WarnText&) const = default;
};

struct WarnBefore {
  std::vector<std::string> fields;
  std::string text;
  std::vector<WarnText> texts;
  bool operator==(const WarnBefore&) const = default;
};

struct NotSameAs {
  std::string field;
  std::string text;
  bool operator==(const NotSameAs&) const = default;
};

// The records a field rarely carries are boxed: a declaration stays small to
// read, move and free, while reading and writing them as optional values.
struct FieldDecl {
  std::string key;
  std::string label;
  std::vector<LabelRule> label_when;
  std::string group;
  FieldKind type = FieldKind::Text;
  std::vector<ChoiceOption> options;
  std::optional<std::string> options_from;
  std::vector<std::string> suggestions;
  std::optional<RefEntity> entity;
  std::optional<std::string> category;
  std::optional<std::string> activity;
  std::optional<std::string> room_kind;
  std::optional<std::string> room_owner_from;
  std::vector<FieldDecl> fields;
  Boxed<RowAppointments> rows;
  std::vector<RowRule> rows_from;
  Boxed<Rotation> rotation;
  bool required = false;
  bool unknown = false;
  std::optional<std::string> text;
  std::optional<FieldTone> tone;
  std::optional<FieldShows> shows;
  bool mail_queue = false;
  Boxed<HintSign> sign;
  bool none = false;
  std::optional<std::string> prefill_from;
  std::optional<std::uint32_t> prefill_after_minutes;
  std::vector<PrefillRule> prefill_when;
  bool prefill_now = false;
  bool prefill_me = false;
  std::optional<std::string> copy_from;
  std::optional<std::string> place_kind_from;
  std::optional<std::string> place_kind;
  std::optional<std::string> name_into;
  std::optional<std::string> place_from_address;
  Boxed<TimesFrom> times_from;
  Boxed<TripsFrom> trips_from;
  Boxed<LeadFrom> lead_from;
  bool search = false;
  bool stats = false;
  std::optional<std::string> vehicle_use;
  Conditions visible_when;
  Boxed<CalendarMark> calendar;
  Boxed<PlaceFact> place_fact;
  Boxed<PlaceOfWork> place_of_work;
  Boxed<SubmitBy> submit_by;
  Boxed<ChainDeadline> chain_deadline;
  Boxed<ChainFollow> chain_follow;
  Boxed<TownsFrom> towns_from;
  Boxed<ParishFrom> parish_from;
  Boxed<TravelFrom> travel_from;
  Boxed<WarnBefore> warn_before;
  Boxed<NotSameAs> not_same_as;

  FieldType field_type() const { return {type, entity}; }
  // The label of the first `label_when` rule that holds, else `label`.
  const std::string& caption(ValueLookup lookup) const;
  // For a field with `rows`: the first and last sub-field that refers to a location.
  struct RowPlaces {
    const FieldDecl* first;
    const FieldDecl* last;
  };
  std::optional<RowPlaces> row_places() const;

  bool operator==(const FieldDecl&) const = default;
};

namespace fields {
// The first declaration of a list with that key (linear scan), or null.
const FieldDecl* find(const std::vector<FieldDecl>& list, std::string_view key);
}  // namespace fields

// Every target that is set is a key of at least 9 characters beginning with "deceased.".
bool keys_in_deceased(const IdCardTargets& targets);

}  // namespace pelora::domain
