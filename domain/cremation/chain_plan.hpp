#pragma once
// The dates of a case's cremation chain: registry stamp, delivery, the
// coroner's inspection, cremation and urn, each fixed by the case's entries or
// planned at the earliest day the rules allow; and the follow-up of a coroner
// appointment that passed without the inspection.
#include <cstdint>
#include <optional>
#include <vector>

#include "domain/calendar/work_calendar.hpp"
#include "domain/cremation/chain_rules.hpp"

namespace pelora::domain {

using DateTime = time::DateTime;

// Working days over the calendar, each question looking at a bounded window.
std::optional<Date> workdays_after(const WorkCalendar& cal, Date d, std::uint32_t n);
std::optional<Date> workdays_before(const WorkCalendar& cal, Date d, std::uint32_t n);
// The first working day from d to d + 90 days whose weekday (0 = Monday) is listed.
std::optional<Date> next_chain_day(const WorkCalendar& cal, Date d, const std::vector<std::uint8_t>& weekdays);
std::optional<Date> next_urn_day(const WorkCalendar& cal, Date d, const ChainRules& rules);

struct DoctorPapers {
  bool known = false;
  std::optional<DateTime> at;
  bool operator==(const DoctorPapers&) const = default;
};

struct ChainDates {
  std::optional<Date> stamped_on;
  std::optional<Date> not_before;
  std::optional<Date> window_from;
  std::optional<Date> transfer_on;
  std::optional<Date> planned_on;
  std::optional<Date> urn_pickup_on;
  std::optional<Date> cremated_on;
  std::optional<Date> urn_received_on;
  std::optional<DateTime> inspection;
  std::optional<DateTime> fixed_inspection;
};

struct ChainPlan {
  Date stamped_on;
  Date delivery_on;
  Date cremation_on;
  Date urn_on;
  Date workday_before_cremation;
  Date day_before_cremation;
  std::optional<DateTime> coroner;
  bool operator==(const ChainPlan&) const = default;
};

enum class CoronerReadiness : std::uint8_t { NotInCustody = 0, PapersMissing = 1, Ready = 2 };

struct ChainOutcome {
  std::optional<DateTime> missed;
  std::optional<DateTime> appointment;
  ChainPlan plan;
  ChainPlan earliest;
  Date planned_delivery_on;
  Date planned_cremation_on;
  CoronerReadiness reason = CoronerReadiness::Ready;
  CoronerReadiness readiness = CoronerReadiness::Ready;
  bool operator==(const ChainOutcome&) const = default;
};

// start: the transfer's date-time (taken over, else planned).
std::optional<ChainPlan> plan_chain(const DateTime& start, const ChainRules& rules, const ChainDates& dates,
                                    const WorkCalendar& cal);

// The outcome without follow-up: the plan as it stands.
std::optional<ChainOutcome> plain_outcome(const DateTime& start, const ChainRules& rules, const ChainDates& dates,
                                          const WorkCalendar& cal);

std::optional<ChainOutcome> coroner_follow_up(const DateTime& start, const ChainRules& rules, const ChainDates& dates,
                                              const std::optional<DateTime>& custody, const DoctorPapers& papers,
                                              const DateTime& now, const WorkCalendar& cal);

}  // namespace pelora::domain
