#include "domain/cremation/chain_documents.hpp"

#include <map>

#include "domain/cremation/chain_plan.hpp"
#include "domain/unicode/text.hpp"

namespace pelora::domain {

namespace {

bool name_contains(const std::vector<std::string>& names, const CremationDocument& d) {
  if (names.empty()) return false;
  std::string lowered = text::to_lower(d.name);
  for (const auto& n : names)
    if (lowered.find(text::to_lower(n)) != std::string::npos) return true;
  return false;
}

}  // namespace

bool document_matches(const std::vector<std::string>& names, const CremationDocument& d) {
  return d.way == CremationDocumentWay::Mail && name_contains(names, d);
}

const CremationDocument* find_document(const std::vector<CremationDocument>& documents,
                                       const std::vector<std::string>& names) {
  for (const auto& d : documents)
    if (document_matches(names, d) && d.deadline) return &d;
  for (const auto& d : documents)
    if (document_matches(names, d)) return &d;
  return nullptr;
}

const CremationDocument* find_listed_document(const std::vector<CremationDocument>& documents,
                                              const std::vector<std::string>& names) {
  if (const auto* d = find_document(documents, names)) return d;
  for (const auto& d : documents)
    if (name_contains(names, d)) return &d;
  return nullptr;
}

bool deadline_applies(const std::vector<std::string>& deadline_documents, bool listed_only,
                      const std::vector<CremationDocument>& documents) {
  if (listed_only) return find_listed_document(documents, deadline_documents) != nullptr;
  if (documents.empty() || deadline_documents.empty()) return true;
  for (const auto& d : documents)
    if (document_matches(deadline_documents, d)) return true;
  return false;
}

bool deadline_applies_for(const std::vector<std::string>& deadline_documents, bool listed_only,
                          bool none_without_stamp, const std::vector<CremationDocument>& documents,
                          bool without_stamp) {
  if (without_stamp && none_without_stamp) return false;
  return deadline_applies(deadline_documents, listed_only, documents);
}

std::optional<Date> document_deadline(bool fallback, Date date, const std::vector<CremationDocument>& documents,
                                      const std::vector<std::string>& names, const WorkCalendar& cal) {
  const CremationDocument* d = find_document(documents, names);
  if (d && d->deadline) {
    if (d->deadline->workdays) return workdays_before(cal, date, d->deadline->days);
    if (d->deadline->days >= 2147483648u) return std::nullopt;
    Date r = date.add_days(-static_cast<std::int64_t>(d->deadline->days));
    if (!r.in_text_range()) return std::nullopt;
    return r;
  }
  if (fallback) {
    Date r = date.previous_day();
    if (!r.in_text_range()) return std::nullopt;
    return r;
  }
  return workdays_before(cal, date, 1);
}

PickupDay pickup_day(Date a, const PickupWindow& w, const WorkCalendar& cal) {
  using K = PickupDay::Kind;
  if (a < w.first) return {K::BeforeFirstDay, a, std::nullopt};
  if (a == w.first) return {K::OnFirstDay, a, std::nullopt};
  if (a > w.last) return {K::AfterLastDay, a, std::nullopt};
  auto c = workdays_before(cal, a, 1);
  if (c && *c > w.first) return {K::Day, *c, std::nullopt};
  if (c && *c == w.first && w.first_time) return {K::Day, w.first, w.first_time};
  return {K::Day, a, std::nullopt};
}

std::pair<std::vector<std::optional<std::uint32_t>>, std::vector<std::uint32_t>> number_trips(
    std::optional<std::uint32_t> capacity, const std::vector<std::optional<std::uint32_t>>& first,
    const std::vector<std::optional<std::uint32_t>>& second) {
  std::map<std::uint32_t, std::uint32_t> counts;
  std::uint32_t counted = 0;
  for (const auto* list : {&first, &second})
    for (const auto& n : *list)
      if (n && *n != 0) {
        ++counts[*n];
        ++counted;
      }
  std::uint32_t cap = capacity ? std::max<std::uint32_t>(*capacity, 1) : 0;
  auto fresh = [&]() {
    std::uint32_t k = 1;
    if (capacity && counted > 0)
      while (counts[k] >= cap) ++k;
    ++counts[k];
    ++counted;
    return k;
  };
  std::pair<std::vector<std::optional<std::uint32_t>>, std::vector<std::uint32_t>> out;
  for (const auto& n : first) {
    if (n && *n != 0)
      out.first.push_back(*n);
    else if (n)
      out.first.push_back(std::nullopt);
    else
      out.first.push_back(fresh());
  }
  for (const auto& n : second) out.second.push_back(n && *n != 0 ? *n : fresh());
  return out;
}

}  // namespace pelora::domain
