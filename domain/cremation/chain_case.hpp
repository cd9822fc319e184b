#pragma once
// The cremation chain of one case: its entries read from the case's values,
// the facts the caller gathers, and the evaluation that plans the chain and
// follows up a missed coroner appointment.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/cases/case.hpp"
#include "domain/cremation/chain_documents.hpp"
#include "domain/cremation/chain_plan.hpp"
#include "domain/schema/field_decl.hpp"

namespace pelora::domain {

// A date with an optional clock time, as case fields hold them.
struct Moment {
  Date date;
  std::optional<time::TimeOfDay> time;
  bool operator==(const Moment&) const = default;
  // The moment as a date-time; a moment without clock time is midnight.
  DateTime at() const { return DateTime{date, time.value_or(time::TimeOfDay{})}; }
};

// A date value, or a date-time value as civil time in Europe/Berlin.
std::optional<Moment> read_moment(ValueLookup lookup, std::string_view key);
std::optional<DateTime> earliest_moment(const std::vector<std::optional<Moment>>& moments);

struct RegistryFacts {
  std::optional<std::uint32_t> registry_workdays;
  bool no_stamp = false;
  bool operator==(const RegistryFacts&) const = default;
};

inline constexpr std::uint32_t kMaxCaseRegistryWorkdays = 60;

RegistryFacts registry_facts(ValueLookup lookup, const std::optional<ChainFollow>& follow);
// change_times: RFC 3339 times of the updates that changed the papers' flag, oldest first.
DoctorPapers doctor_papers_state(ValueLookup lookup, const std::vector<std::string>& change_times);
std::optional<std::pair<DateTime, DateTime>> inspection_range(ValueLookup lookup, std::string_view slot_key);
// The cremation's date, else the planned one.
std::optional<Date> cremation_day(ValueLookup lookup);

struct ChainFacts {
  std::optional<std::uint32_t> registry_workdays;
  DoctorPapers papers;
  std::optional<std::pair<DateTime, DateTime>> slot;
  bool coroner_on_site = false;
  bool crematorium_on_site = false;
  bool plan_only = false;
  bool no_stamp = false;
};

bool deadline_applies(const ChainDeadline& deadline, const std::vector<CremationDocument>& documents);
bool deadline_applies_for(const ChainDeadline& deadline, const std::vector<CremationDocument>& documents,
                          bool without_stamp);

namespace cremation_chain {
// now: the current civil time in Europe/Berlin.
std::optional<ChainOutcome> evaluate(ValueLookup lookup, const ChainRules& rules, const ChainFacts& facts,
                                     const DateTime& now, const WorkCalendar& cal);
}  // namespace cremation_chain

}  // namespace pelora::domain
