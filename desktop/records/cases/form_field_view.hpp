#pragma once
// A case field as the case form draws it: path, label, kind and options, when it is
// // required, how it is prefilled, which rules fill its suggestions, how it is checked,
// // and its sub-fields. Prepared by the process engine for a new and an open case; only
// // written.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/records/cases/input_value.hpp"
#include "domain/cases/condition.hpp"
#include "domain/places/place_rules.hpp"
#include "domain/schema/field_decl.hpp"
#include "support/json/fwd.hpp"

namespace pelora::desktop {

enum class HintTone { info, warn };
const json::Words& json_words(json::Type<HintTone>);

enum class HintShows { case_payer, newspaper_areas };
const json::Words& json_words(json::Type<HintShows>);

// Which part of the source a copy button takes.
enum class CopyPart { first, last };
const json::Words& json_words(json::Type<CopyPart>);

// Also the form of the details of a calendar entry.
struct FeatureView {
  std::string label;
  std::string value;
  bool operator==(const FeatureView&) const = default;
};

// The trips of a place: per weekday, Monday first.
struct TripWeek {
  std::array<std::vector<std::string>, 7> week;
  std::optional<std::string> vehicle;
  std::optional<std::uint32_t> coffins;
  bool retired = false;
  bool operator==(const TripWeek&) const = default;
};

// One option of a choice field.
struct FieldOptionView {
  std::string value;
  std::string label;
  std::optional<std::string> place_kind;
  std::optional<std::string> group;
  std::vector<std::string> allowed_carriers;
  std::vector<std::string> uses;
  std::optional<std::string> pickup_note;
  std::optional<domain::PlaceTimes> times;
  std::optional<TripWeek> trips;
  std::optional<std::string> place_from;
  std::vector<FeatureView> features;
  std::optional<std::string> works_hint;
  std::optional<std::string> name;
  std::optional<std::string> hint;
  bool single = false;
  bool as_pdf = false;
  bool reads_id = false;
  std::optional<std::string> list_label;
  std::optional<std::string> place;
  std::optional<std::string> funeral_kind;
  bool leaves_open = false;
  bool operator==(const FieldOptionView&) const = default;
};

struct SuggestionOffWhen {
  std::string field;
  std::string value;
  bool operator==(const SuggestionOffWhen&) const = default;
};

struct PlaceFromAddress {
  std::string from;
  std::map<std::string, std::string> towns;
  bool operator==(const PlaceFromAddress&) const = default;
};

struct PrefillRuleView {
  domain::Conditions when;
  InputValue value;
  bool operator==(const PrefillRuleView&) const = default;
};

struct TripAfterView {
  std::string field;
  domain::Conditions when;
  bool next_day = false;
  std::string kind;
  std::string label;
  domain::Conditions visible_when;
  bool operator==(const TripAfterView&) const = default;
};

struct TimesFromView {
  std::string place;
  domain::TimesKind kind = domain::TimesKind::Pickup;
  std::vector<TripAfterView> after;
  bool operator==(const TimesFromView&) const = default;
};

struct TripsFromView {
  std::string place;
  std::vector<TripAfterView> after;
  bool coffins = false;
  bool operator==(const TripsFromView&) const = default;
};

struct TownsFromView {
  std::string places;
  std::optional<std::string> town_of;
  std::map<std::string, std::string> towns;
  std::optional<std::string> must;
  bool operator==(const TownsFromView&) const = default;
};

struct TownOffices {
  std::string town;
  std::map<std::string, std::string> offices;
  bool operator==(const TownOffices&) const = default;
};

struct ParishFromView {
  std::string town_of;
  std::string confession_of;
  std::map<std::string, std::string> confessions;
  std::optional<std::string> confirmed_by;
  bool confirmed = false;
  bool no_suggestion = false;
  bool any_confession = false;
  std::optional<std::string> town_text;
  std::vector<TownOffices> towns;
  std::map<std::string, std::string> offices;
  std::vector<TownOffices> places;
  bool operator==(const ParishFromView&) const = default;
};

struct PlaceFieldRef {
  std::string path;
  bool reference = false;
  std::map<std::string, std::string> places;
  bool operator==(const PlaceFieldRef&) const = default;
};

struct FieldBooking {
  std::string at_field;
  std::uint32_t minutes = 0;
  std::optional<std::string> until_field;
  std::uint32_t before = 0;
  std::uint32_t after = 0;
  std::optional<std::string> at;
  std::vector<PlaceFieldRef> place_fields;
  bool per_row = false;
  bool operator==(const FieldBooking&) const = default;
};

struct CopyFieldView {
  std::string label;
  std::string from;
  std::optional<CopyPart> part;
  bool operator==(const CopyFieldView&) const = default;
};

struct FieldHint {
  std::string text;
  HintTone tone = HintTone::info;
  std::optional<HintShows> shows;
  bool mail_queue = false;
  std::vector<std::string> sign;
  bool operator==(const FieldHint&) const = default;
};

struct RotationView {
  std::string turn;
  std::string label;
  bool operator==(const RotationView&) const = default;
};

struct ProductOption {
  std::string id;
  std::string number;
  std::string name;
  std::optional<std::string> price;
  std::optional<std::string> thumb_sha256;
  bool active = false;
  std::optional<std::int64_t> stock;
  bool operator==(const ProductOption&) const = default;
};

struct FormFieldView {
  std::string path;
  std::string label;
  std::vector<domain::LabelRule> label_when;
  std::string group;
  std::string kind;
  std::optional<std::string> entity;
  std::vector<FieldOptionView> options;
  bool required = false;
  bool required_to_save = false;
  domain::Conditions required_when;
  bool required_to_continue = false;
  domain::Conditions required_to_continue_when;
  bool read_only = false;
  bool take_suggestion = false;
  std::optional<SuggestionOffWhen> suggestion_off_when;
  std::optional<std::string> display;
  bool allows_unknown = false;
  bool allows_none = false;
  std::optional<InputValue> prefill;
  std::optional<std::string> prefill_from;
  std::optional<std::uint32_t> prefill_after_minutes;
  bool prefill_now = false;
  std::vector<PrefillRuleView> prefill_when;
  std::optional<std::string> place_kind_from;
  std::optional<std::string> options_from;
  std::optional<std::string> name_into;
  std::optional<std::string> filled_name;
  std::optional<TimesFromView> times_from;
  std::optional<TripsFromView> trips_from;
  std::optional<domain::LeadFrom> lead_from;
  std::optional<std::string> room_owner_from;
  std::optional<PlaceFromAddress> place_from_address;
  std::optional<TownsFromView> towns_from;
  std::optional<ParishFromView> parish_from;
  std::optional<domain::TravelFrom> travel_from;
  std::optional<domain::WarnBefore> warn_before;
  std::optional<domain::NotSameAs> not_same_as;
  bool search = false;
  bool own_values = false;
  std::optional<std::string> vehicle_use;
  std::vector<FormFieldView> fields;
  std::vector<ProductOption> products;
  domain::Conditions visible_when;
  std::optional<FieldBooking> booking;
  std::optional<CopyFieldView> copy;
  std::optional<FieldHint> hint;
  bool computed_rows = false;
  std::optional<RotationView> rotation;
  bool operator==(const FormFieldView&) const = default;
};

const json::Record& json_record(json::Type<FeatureView>);
const json::Record& json_record(json::Type<TripWeek>);
const json::Record& json_record(json::Type<FieldOptionView>);
const json::Record& json_record(json::Type<SuggestionOffWhen>);
const json::Record& json_record(json::Type<PlaceFromAddress>);
const json::Record& json_record(json::Type<PrefillRuleView>);
const json::Record& json_record(json::Type<TripAfterView>);
const json::Record& json_record(json::Type<TimesFromView>);
const json::Record& json_record(json::Type<TripsFromView>);
const json::Record& json_record(json::Type<TownsFromView>);
const json::Record& json_record(json::Type<TownOffices>);
const json::Record& json_record(json::Type<ParishFromView>);
const json::Record& json_record(json::Type<PlaceFieldRef>);
const json::Record& json_record(json::Type<FieldBooking>);
const json::Record& json_record(json::Type<CopyFieldView>);
const json::Record& json_record(json::Type<FieldHint>);
const json::Record& json_record(json::Type<RotationView>);
const json::Record& json_record(json::Type<ProductOption>);
const json::Record& json_record(json::Type<FormFieldView>);

}  // namespace pelora::desktop
