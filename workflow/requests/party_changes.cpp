#include "workflow/requests/party_changes.hpp"

#include "workflow/requests/party_state.hpp"

namespace pelora::workflow::requests {

void PartyChanges::set_asked_dates(const CoveredPart& covered) {
  const auto date = [](const Date& d) -> std::optional<domain::FieldValue> {
    if (!d) return std::nullopt;
    return domain::FieldValue::date_time(*d);
  };
  put(part_key(party_, covered.part, "asked_first"), date(covered.first));
  put(part_key(party_, covered.part, "asked_second"), date(covered.second));
}

void PartyChanges::clear_answer(std::string_view part) {
  for (std::string_view suffix : {"accepted_first", "accepted_second", "by", "by_ref", "counter_at"})
    put(part_key(party_, part, suffix), std::nullopt);
}

void PartyChanges::set_asked_ref(std::string_view part) {
  auto reference = party_reference(ctx_, party_);
  std::string basis = voids_basis(ctx_, party_);
  std::optional<domain::FieldValue> ref;
  if (reference) ref = domain::FieldValue::text(std::move(*reference));
  put(part_key(party_, part, "asked_ref"), std::move(ref));
  put(part_key(party_, part, "asked_basis"), domain::FieldValue::text(std::move(basis)));
}

std::optional<domain::FieldValue> OverlayView::operator()(std::string_view key) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->first == key) return it->second;
  return base_(key);
}

ChangeMap keep_declared(const domain::Schema& schema, ChangeMap changes) {
  std::erase_if(changes, [&](const auto& entry) { return schema.field(entry.first) == nullptr; });
  return changes;
}

std::vector<std::string> party_state_keys(const RequestParty& party) {
  static constexpr std::string_view kPart[] = {"asked_at",        "round",       "asked_first", "asked_second",
                                               "asked_ref",       "asked_basis", "answer",      "accepted_first",
                                               "accepted_second", "by",          "by_ref",      "counter_at"};
  static constexpr std::string_view kParty[] = {"stale",           "answered",     "unclear",       "counter",
                                                "counter_cleared", "own_calendar", "waiting_since", "waiting_ref",
                                                "follow_up",       "taken"};
  std::vector<std::string> out;
  out.reserve(party.covers.size() * std::size(kPart) + std::size(kParty));
  for (const PartyPart& cover : party.covers)
    for (std::string_view suffix : kPart) out.push_back(part_key(party, cover.part, suffix));
  for (std::string_view suffix : kParty) out.push_back(party_key(party, suffix));
  return out;
}

}  // namespace pelora::workflow::requests
