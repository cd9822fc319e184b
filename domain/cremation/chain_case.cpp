#include "domain/cremation/chain_case.hpp"

#include <algorithm>

#include "domain/rota/place_rota.hpp"
#include "domain/unicode/text.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::domain {

namespace {

bool is_true(const std::optional<FieldValue>& v) { return v && v->as_bool() && *v->as_bool(); }

// One optional "+", then decimal digits only, at most 4294967295.
std::optional<std::uint32_t> read_count(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
    if (v > 4294967295u) return std::nullopt;
  }
  return static_cast<std::uint32_t>(v);
}

std::optional<Date> date_of_moment(ValueLookup lookup, std::string_view key) {
  auto m = read_moment(lookup, key);
  if (!m) return std::nullopt;
  return m->date;
}

}  // namespace

std::optional<Moment> read_moment(ValueLookup lookup, std::string_view key) {
  auto v = lookup(key);
  if (!v) return std::nullopt;
  if (const auto* d = v->as_date()) return Moment{*d, std::nullopt};
  if (const auto* t = v->as_date_time()) {
    auto local = to_berlin_time(*t).local;
    return Moment{local.date, local.time};
  }
  return std::nullopt;
}

std::optional<DateTime> earliest_moment(const std::vector<std::optional<Moment>>& moments) {
  std::optional<DateTime> out;
  for (const auto& m : moments)
    if (m && (!out || m->at() < *out)) out = m->at();
  return out;
}

RegistryFacts registry_facts(ValueLookup lookup, const std::optional<ChainFollow>& follow) {
  RegistryFacts out;
  if (!follow) return out;
  for (const auto& key : follow->registry_workdays) {
    auto v = lookup(key);
    const std::string* t = v ? v->as_text() : nullptr;
    if (!t) continue;
    auto n = read_count(text::trim(*t));
    if (!n) continue;
    if (*n <= kMaxCaseRegistryWorkdays) out.registry_workdays = *n;
    break;
  }
  if (follow->no_stamp) out.no_stamp = is_true(lookup(*follow->no_stamp));
  return out;
}

DoctorPapers doctor_papers_state(ValueLookup lookup, const std::vector<std::string>& change_times) {
  std::optional<DateTime> at;
  if (auto m = read_moment(lookup, "transfer.doctor_papers_at")) at = m->at();
  auto v = lookup("transfer.doctor_papers");
  const bool* flag = v ? v->as_bool() : nullptr;
  if (!flag) return {};
  if (!*flag || at) return DoctorPapers{true, at};
  if (change_times.size() < 2) return {};
  auto parsed = time::parse_rfc3339(change_times.back());
  if (!parsed) return DoctorPapers{true, std::nullopt};
  return DoctorPapers{true, to_berlin_time(*parsed).local};
}

std::optional<std::pair<DateTime, DateTime>> inspection_range(ValueLookup lookup, std::string_view slot_key) {
  auto v = lookup(slot_key);
  const std::string* t = v ? v->as_text() : nullptr;
  if (!t) return std::nullopt;
  std::size_t bar = t->find('|');
  if (bar == std::string::npos) return std::nullopt;
  auto start = parse_local_minute(std::string_view(*t).substr(0, bar));
  auto end = parse_local_minute(std::string_view(*t).substr(bar + 1));
  if (!start || !end) return std::nullopt;
  auto inspection = read_moment(lookup, "cremation.inspection_at");
  if (!inspection || !inspection->time) return std::nullopt;
  if (inspection->at() != *start) return std::nullopt;
  return std::pair{*start, *end};
}

std::optional<Date> cremation_day(ValueLookup lookup) {
  if (auto d = date_of_moment(lookup, "cremation.cremated_on")) return d;
  return date_of_moment(lookup, "cremation.planned_at");
}

bool deadline_applies(const ChainDeadline& d, const std::vector<CremationDocument>& documents) {
  return deadline_applies(d.documents, d.listed_only, documents);
}

bool deadline_applies_for(const ChainDeadline& d, const std::vector<CremationDocument>& documents,
                          bool without_stamp) {
  return deadline_applies_for(d.documents, d.listed_only, d.none_without_stamp, documents, without_stamp);
}

namespace cremation_chain {

std::optional<ChainOutcome> evaluate(ValueLookup lookup, const ChainRules& rules, const ChainFacts& facts,
                                     const DateTime& now, const WorkCalendar& cal) {
  const bool police = is_true(lookup("transfer.police"));
  auto released = read_moment(lookup, "custody.released_at");
  if (police && !released) return std::nullopt;
  auto taken_over = read_moment(lookup, "transfer.taken_over_at");
  auto start_moment = taken_over ? taken_over : read_moment(lookup, "transfer.planned_at");
  if (!start_moment) return std::nullopt;
  const DateTime start = start_moment->at();

  ChainRules working = rules;
  if (police || facts.coroner_on_site) working.coroner_time.reset();
  if (facts.registry_workdays) working.registry_workdays = *facts.registry_workdays;

  auto inspection_at = read_moment(lookup, "cremation.inspection_at");
  ChainDates dates;
  if (inspection_at && !police && rules.coroner_time && facts.coroner_on_site && facts.crematorium_on_site)
    dates.fixed_inspection = inspection_at->at();
  if (facts.no_stamp)
    dates.stamped_on = start.date;
  else
    dates.stamped_on = date_of_moment(lookup, "registry.stamped_certificate_at");
  if (!police && !facts.coroner_on_site && inspection_at) {
    if (facts.slot) {
      dates.inspection = facts.slot->first;
    } else if (inspection_at->time) {
      dates.inspection = inspection_at->at();
    } else if (working.coroner_time) {
      dates.inspection = DateTime{inspection_at->date, *working.coroner_time};
    }
  }
  if (police) dates.not_before = dates.window_from = released->date;
  dates.transfer_on = date_of_moment(lookup, "cremation.transfer_at");
  dates.planned_on = date_of_moment(lookup, "cremation.planned_at");
  dates.urn_pickup_on = date_of_moment(lookup, "cremation.urn_pickup_at");
  dates.cremated_on = date_of_moment(lookup, "cremation.cremated_on");
  dates.urn_received_on = date_of_moment(lookup, "cremation.urn_received_at");

  if (!facts.plan_only && !dates.cremated_on && !dates.urn_received_on && !read_moment(lookup, "cooling.removed_at")) {
    auto custody = earliest_moment({read_moment(lookup, "cooling.stored_at"),
                                    read_moment(lookup, "transfer.handed_over_at"), taken_over});
    return coroner_follow_up(start, working, dates, custody, facts.papers, now, cal);
  }
  return plain_outcome(start, working, dates, cal);
}

}  // namespace cremation_chain
}  // namespace pelora::domain
