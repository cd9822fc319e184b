#pragma once
// The JSON columns of places, place kinds and the tenant settings: what the
// master-data apply writes and what the store's listings read back.
//
// Most of these columns are read leniently: a text that does not read gives
// the empty value (no contacts, no grave kinds, no works, no rota, default
// times, trips and ceremony rules) and nothing is reported, so one damaged
// place never hides the others. The tenant's town parts and free days are
// the exception: they fail the read with the store's `Encoding` error.
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/calendar/work_calendar.hpp"
#include "domain/cremation/chain_rules.hpp"
#include "domain/patch/place_work.hpp"
#include "domain/places/map_category.hpp"
#include "domain/places/place_rules.hpp"
#include "domain/places/place_trips.hpp"
#include "domain/rota/place_rota.hpp"
#include "store/codec/error.hpp"
#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::store {

// One phone number or e-mail address of a place (`locations.phones`,
// `locations.emails`); `label` is left out when absent.
struct ContactEntry {
  std::string value;
  std::optional<std::string> label;
  bool operator==(const ContactEntry&) const = default;
};
const json::Record& json_record(json::Type<ContactEntry>);

// Lenient readers of the place and place-kind columns.
std::vector<ContactEntry> contacts_of(std::string_view column);
std::vector<domain::GraveKind> grave_kinds_of(std::string_view column);
std::vector<domain::PlaceWorkAssignment> place_works_of(std::string_view column);
std::vector<domain::PlaceWork> kind_works_of(std::string_view column);
domain::PlaceRota place_rota_of(std::string_view column);
std::vector<domain::PlaceArea> place_areas_of(std::string_view column);
domain::PlaceTimes place_times_of(std::string_view column);
domain::PlaceTrips place_trips_of(std::string_view column);
domain::CeremonyRules ceremony_rules_of(std::string_view column);
// None when the text does not read.
std::optional<domain::CrematoriumRules> crematorium_rules_of(std::string_view column);

// The tenant's town parts and own free days; an unreadable text is the
// `Encoding` error.
std::expected<std::vector<domain::PlaceArea>, Error> town_parts_of(std::string_view column);
std::expected<std::vector<domain::FreeDay>, Error> free_days_of(std::string_view column);
// Working hours and chain settings that do not read give their defaults
// (08:00 to 17:00; no chain values).
domain::WorkHours work_hours_of(std::string_view column);
domain::CremationChainSettings cremation_chain_of(std::string_view column);

// A staff member's work week (`staff_workweeks.workdays`): a JSON array of
// weekday numbers, 1 for Monday to 7 for Sunday, in any order and possibly
// repeated; bit n - 1 of the set is weekday n. An empty array or a number
// outside 1 to 7 is refused with the German message of the work week.
std::expected<domain::WeekdaySet, json::Error> read_work_week(std::string_view text);
std::string write_work_week(domain::WeekdaySet days);

}  // namespace pelora::store
