#include "domain/cremation/chain_plan.hpp"

#include <algorithm>

namespace pelora::domain {

namespace {

constexpr std::uint32_t kMaxStepForward = 1073741813u;
constexpr std::uint32_t kMaxStepBack = 1073741778u;
constexpr std::int64_t kChainDayWindow = 90;

std::optional<Date> shifted(Date d, std::int64_t n) {
  Date r = d.add_days(n);
  if (!r.in_text_range()) return std::nullopt;
  return r;
}

bool listed(const std::vector<std::uint8_t>& weekdays, Date d) {
  return std::find(weekdays.begin(), weekdays.end(), static_cast<std::uint8_t>(weekday_index(d))) != weekdays.end();
}

ChainDates without_entries(ChainDates d) {
  d.transfer_on.reset();
  d.planned_on.reset();
  d.urn_pickup_on.reset();
  return d;
}

}  // namespace

std::optional<Date> workdays_after(const WorkCalendar& cal, Date d, std::uint32_t n) {
  if (n == 0) return d;
  if (n > kMaxStepForward) return std::nullopt;
  auto from = shifted(d, 1), to = shifted(d, 2 * static_cast<std::int64_t>(n) + 21);
  if (!from || !to) return std::nullopt;
  auto days = cal.workdays_between(*from, *to);
  if (days.size() < n) return std::nullopt;
  return days[n - 1];
}

std::optional<Date> workdays_before(const WorkCalendar& cal, Date d, std::uint32_t n) {
  if (n == 0) return d;
  if (n > kMaxStepBack) return std::nullopt;
  auto from = shifted(d, -(2 * static_cast<std::int64_t>(n) + 90)), to = shifted(d, -1);
  if (!from || !to) return std::nullopt;
  auto days = cal.workdays_between(*from, *to);
  if (days.size() < n) return std::nullopt;
  return days[days.size() - n];
}

std::optional<Date> next_chain_day(const WorkCalendar& cal, Date d, const std::vector<std::uint8_t>& weekdays) {
  auto to = shifted(d, kChainDayWindow);
  if (!to || !d.in_text_range()) return std::nullopt;
  for (Date day : cal.workdays_between(d, *to))
    if (listed(weekdays, day)) return day;
  return std::nullopt;
}

std::optional<Date> next_urn_day(const WorkCalendar& cal, Date d, const ChainRules& rules) {
  auto next = shifted(d, 1);
  if (!next) return std::nullopt;
  return next_chain_day(cal, *next, rules.urn_weekdays);
}

std::optional<ChainPlan> plan_chain(const DateTime& start, const ChainRules& rules, const ChainDates& dates,
                                    const WorkCalendar& cal) {
  ChainPlan plan;
  // 1. The coroner's appointment.
  if (rules.coroner_time) {
    if (dates.inspection && *dates.inspection >= start) {
      plan.coroner = dates.inspection;
    } else {
      std::optional<Date> from = start.time < *rules.coroner_time ? std::optional(start.date) : shifted(start.date, 1);
      if (!from) return std::nullopt;
      auto day = next_chain_day(cal, *from, {rules.coroner_weekday});
      if (!day) return std::nullopt;
      plan.coroner = DateTime{*day, *rules.coroner_time};
    }
  }
  // 2. The registry stamp.
  if (dates.stamped_on) {
    plan.stamped_on = *dates.stamped_on;
  } else {
    auto s = workdays_after(cal, start.date, rules.registry_workdays);
    if (!s) return std::nullopt;
    plan.stamped_on = *s;
  }
  // 3./4. Lower bound of the delivery and the inspection fixed at the crematorium.
  Date lower = plan.coroner ? plan.coroner->date : start.date;
  if (dates.window_from) lower = std::max(lower, *dates.window_from);
  std::optional<Date> fixed;
  if (dates.fixed_inspection && dates.fixed_inspection->date >= start.date) fixed = dates.fixed_inspection->date;
  // 5. Delivery.
  std::optional<Date> delivery;
  if (dates.transfer_on && *dates.transfer_on >= lower && (!fixed || *fixed >= *dates.transfer_on)) {
    delivery = dates.transfer_on;
  } else if (fixed && lower <= *fixed) {
    auto days = cal.workdays_between(lower, *fixed);
    for (auto it = days.rbegin(); it != days.rend(); ++it)
      if (listed(rules.delivery_weekdays, *it)) {
        delivery = *it;
        break;
      }
  }
  if (!delivery) {
    Date from = std::max(lower, plan.stamped_on);
    if (dates.not_before) from = std::max(from, *dates.not_before);
    delivery = next_chain_day(cal, from, rules.delivery_weekdays);
    if (!delivery) return std::nullopt;
  }
  plan.delivery_on = *delivery;
  // 6. Cremation.
  if (dates.cremated_on) {
    plan.cremation_on = *dates.cremated_on;
  } else if (dates.planned_on && *dates.planned_on >= plan.delivery_on && (!fixed || *fixed < *dates.planned_on)) {
    plan.cremation_on = *dates.planned_on;
  } else {
    auto c = workdays_after(cal, plan.delivery_on, rules.cremation_offset_workdays);
    if (!c) return std::nullopt;
    if (fixed) {
      auto after = workdays_after(cal, *fixed, 1);
      if (!after) return std::nullopt;
      c = std::max(*c, *after);
    }
    plan.cremation_on = *c;
  }
  // 7. Urn.
  if (dates.urn_received_on) {
    plan.urn_on = *dates.urn_received_on;
  } else if (dates.urn_pickup_on && *dates.urn_pickup_on >= plan.cremation_on) {
    plan.urn_on = *dates.urn_pickup_on;
  } else {
    auto u = next_urn_day(cal, plan.cremation_on, rules);
    if (!u) return std::nullopt;
    plan.urn_on = *u;
  }
  // 8. The days before the cremation.
  auto before = workdays_before(cal, plan.cremation_on, 1);
  auto day_before = shifted(plan.cremation_on, -1);
  if (!before || !day_before) return std::nullopt;
  plan.workday_before_cremation = *before;
  plan.day_before_cremation = *day_before;
  return plan;
}

std::optional<ChainOutcome> plain_outcome(const DateTime& start, const ChainRules& rules, const ChainDates& dates,
                                          const WorkCalendar& cal) {
  auto plan = plan_chain(start, rules, dates, cal);
  if (!plan) return std::nullopt;
  return ChainOutcome{std::nullopt, plan->coroner, *plan, *plan, plan->delivery_on, plan->cremation_on,
                      CoronerReadiness::Ready, CoronerReadiness::Ready};
}

std::optional<ChainOutcome> coroner_follow_up(const DateTime& start, const ChainRules& rules, const ChainDates& dates,
                                              const std::optional<DateTime>& custody, const DoctorPapers& papers,
                                              const DateTime& now, const WorkCalendar& cal) {
  auto readiness = [&](const DateTime& at) {
    if (!custody || at < *custody) return CoronerReadiness::NotInCustody;
    if (papers.known && (!papers.at || at < *papers.at)) return CoronerReadiness::PapersMissing;
    return CoronerReadiness::Ready;
  };
  auto plan = plan_chain(start, rules, dates, cal);
  if (!plan) return std::nullopt;
  auto earliest = plan_chain(start, rules, without_entries(dates), cal);
  if (!earliest) return std::nullopt;
  ChainOutcome out{std::nullopt, std::nullopt, *plan, *earliest, plan->delivery_on, plan->cremation_on,
                   CoronerReadiness::Ready, CoronerReadiness::Ready};
  if (!plan->coroner || !rules.coroner_time) return out;
  const DateTime appointment = *plan->coroner;
  out.appointment = appointment;
  if (appointment > now) {
    out.readiness = readiness(appointment);
    return out;
  }
  if (readiness(appointment) == CoronerReadiness::Ready) return out;

  const time::TimeOfDay ct = *rules.coroner_time;
  const std::vector<std::uint8_t> coroner_days{rules.coroner_weekday};
  DateTime prev = appointment;
  auto next_after = [&](Date d) -> std::optional<Date> {
    auto from = shifted(d, 1);
    if (!from) return std::nullopt;
    return next_chain_day(cal, *from, coroner_days);
  };
  std::optional<Date> day = next_after(appointment.date);
  Date held_on;
  while (true) {
    if (!day) return std::nullopt;
    DateTime candidate{*day, ct};
    if (candidate > now) {
      held_on = *day;
      out.readiness = readiness(candidate);
      break;
    }
    if (readiness(candidate) == CoronerReadiness::Ready) {
      held_on = *day;
      out.readiness = CoronerReadiness::Ready;
      break;
    }
    prev = candidate;
    day = next_after(*day);
  }
  out.missed = prev;
  out.reason = readiness(prev);

  std::int64_t shift = appointment.date.days_until(held_on);
  auto moved = shifted(earliest->delivery_on, shift);
  if (!moved) return std::nullopt;
  ChainDates next = dates;
  next.not_before = dates.not_before ? std::max(*dates.not_before, *moved) : *moved;
  next.inspection = DateTime{held_on, ct};
  auto replanned = plan_chain(start, rules, next, cal);
  auto replanned_earliest = plan_chain(start, rules, without_entries(next), cal);
  if (!replanned || !replanned_earliest) return std::nullopt;
  out.plan = *replanned;
  out.earliest = *replanned_earliest;
  return out;
}

}  // namespace pelora::domain
