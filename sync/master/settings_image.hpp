#pragma once

// The tenant's settings and document layouts as the server sends them in a
// pull page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/calendar/work_calendar.hpp"
#include "domain/cremation/chain_rules.hpp"
#include "domain/places/map_category.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

enum class BookingCheck : unsigned char { warnen, sperren };
enum class CaseNumbering : unsigned char { shared, per_company };

struct TenantSettingsImage {
  std::string holiday_region;  // "BY", ...; empty: the nationwide holidays only
  std::vector<domain::FreeDay> free_days;
  BookingCheck booking_check = BookingCheck::warnen;
  CaseNumbering case_numbering = CaseNumbering::shared;
  domain::WorkHours work_hours;
  std::vector<domain::PlaceArea> town_parts;  // main towns with their parts
  std::string ceremony_window = "09:00-17:00";
  domain::CremationChainSettings cremation_chain;
  std::int64_t change_seq = 0;
  bool operator==(const TenantSettingsImage&) const = default;
};

struct LayoutVersionImage {
  std::uint32_t version = 0;
  std::string json;  // the layout as published, as text
  std::string published_at;
  std::string published_by;
  std::vector<std::string> bound_paths;  // sorted
  bool operator==(const LayoutVersionImage&) const = default;
};

struct LayoutImage {
  std::string id;
  std::string name;
  std::string origin;  // "copy", "blank" or "upload"
  std::optional<std::string> based_on;
  std::optional<std::uint32_t> published_version;  // none: never published
  bool retired = false;
  bool offered = false;
  std::optional<std::string> rule_json;
  std::string updated_at;
  std::int64_t change_seq = 0;
  std::vector<LayoutVersionImage> versions;
  std::vector<std::string> company_ids;  // empty: every company
  bool operator==(const LayoutImage&) const = default;
};

// The layout chosen for one document slot, for a company or (empty) the tenant.
struct SlotImage {
  std::string slot;
  std::string company_id;
  std::string layout_id;
  std::int64_t change_seq = 0;
  bool operator==(const SlotImage&) const = default;
};

const json::Words& json_words(json::Type<BookingCheck>);
const json::Words& json_words(json::Type<CaseNumbering>);
const json::Record& json_record(json::Type<TenantSettingsImage>);
const json::Record& json_record(json::Type<LayoutVersionImage>);
const json::Record& json_record(json::Type<LayoutImage>);
const json::Record& json_record(json::Type<SlotImage>);

}  // namespace pelora::sync
