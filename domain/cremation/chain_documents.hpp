#pragma once
// The papers a crematorium asks for matched by name against the chain's
// deadlines, the latest day to send a paper, the day to collect something
// before a ceremony, and the numbering of crematorium trips.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/calendar/work_calendar.hpp"
#include "domain/cremation/chain_rules.hpp"

namespace pelora::domain {

// A mailed document whose lower-cased name contains one of the lower-cased names.
bool document_matches(const std::vector<std::string>& names, const CremationDocument& document);
// The first matching document with a deadline, else the first matching one.
const CremationDocument* find_document(const std::vector<CremationDocument>& documents,
                                       const std::vector<std::string>& names);
// As find_document, then the first document of any way whose name contains a name.
const CremationDocument* find_listed_document(const std::vector<CremationDocument>& documents,
                                              const std::vector<std::string>& names);

// Whether a deadline naming these papers applies to the crematorium's list.
bool deadline_applies(const std::vector<std::string>& deadline_documents, bool listed_only,
                      const std::vector<CremationDocument>& documents);
bool deadline_applies_for(const std::vector<std::string>& deadline_documents, bool listed_only,
                          bool none_without_stamp, const std::vector<CremationDocument>& documents,
                          bool without_stamp);

// The latest day to send a paper for an event on the date.
std::optional<Date> document_deadline(bool calendar_day_fallback, Date date,
                                      const std::vector<CremationDocument>& documents,
                                      const std::vector<std::string>& names, const WorkCalendar& cal);

struct PickupDay {
  enum class Kind : std::uint8_t { BeforeFirstDay, OnFirstDay, AfterLastDay, Day };
  Kind kind = Kind::Day;
  Date date;
  std::optional<time::TimeOfDay> time;
  bool operator==(const PickupDay&) const = default;
};

struct PickupWindow {
  Date first;
  Date last;
  std::optional<time::TimeOfDay> first_time;
};

PickupDay pickup_day(Date target, const PickupWindow& window, const WorkCalendar& cal);

// Numbers the unnumbered items of both lists into trips holding at most
// `capacity` items each; a 0 in the first list stays without a trip.
std::pair<std::vector<std::optional<std::uint32_t>>, std::vector<std::uint32_t>> number_trips(
    std::optional<std::uint32_t> capacity, const std::vector<std::optional<std::uint32_t>>& first,
    const std::vector<std::optional<std::uint32_t>>& second);

}  // namespace pelora::domain
