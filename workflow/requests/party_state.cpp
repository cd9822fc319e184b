#include "workflow/requests/party_state.hpp"

#include <algorithm>

#include "workflow/requests/accepted_rounds.hpp"

namespace pelora::workflow::requests {
namespace {

Date date_time(const RequestContext& ctx, const std::string& key) {
  auto v = ctx.view(key);
  if (!v || !v->as_date_time()) return std::nullopt;
  return *v->as_date_time();
}

std::optional<std::string> text(const RequestContext& ctx, const std::string& key) {
  return value_text(ctx.view(key));
}

bool shown(const RequestContext& ctx, const std::string& key) {
  return ctx.schema->condition_holds(key, ctx.view);
}

// A party whose `confirmed` field is set and that no cover shows activity of.
bool confirmed_elsewhere(const RequestContext& ctx, const RequestParty& party) {
  if (ctx.focus || !ctx.view(party.confirmed)) return false;
  static constexpr std::string_view kActivity[] = {"answer", "accepted_first", "accepted_second", "asked_at",
                                                   "asked_ref"};
  for (const PartyPart& cover : party.covers)
    for (std::string_view suffix : kActivity)
      if (ctx.view(part_key(party, cover.part, suffix))) return false;
  return true;
}

std::optional<std::string> covered_text(const RequestParty& party, const RequestContext& ctx, std::string_view suffix) {
  for (const CoveredPart& c : covered_parts_of(ctx, party))
    if (auto t = text(ctx, part_key(party, c.part, suffix))) return t;
  return std::nullopt;
}

std::optional<std::string> over_entries(const RequestContext& ctx, const RequestParty& party, std::string_view suffix) {
  if (auto t = covered_text(party, ctx, suffix)) return t;
  for (const RequestContext& entry : part_entries(ctx))
    if (auto t = covered_text(party, entry, suffix)) return t;
  return std::nullopt;
}

}  // namespace

std::string part_key(const RequestParty& party, std::string_view part, std::string_view suffix) {
  std::string key = party.state;
  key += '.';
  key += part;
  key += '.';
  key += suffix;
  return key;
}

std::string party_key(const RequestParty& party, std::string_view suffix) {
  std::string key = party.state;
  key += '.';
  key += suffix;
  return key;
}

std::optional<std::string> value_text(const std::optional<domain::FieldValue>& value) {
  if (!value) return std::nullopt;
  if (const std::string* t = value->as_text()) return t->empty() ? std::nullopt : std::optional(*t);
  if (const std::string* r = value->as_ref()) return r->empty() ? std::nullopt : std::optional(*r);
  if (const bool* b = value->as_bool()) return *b ? "true" : "false";
  return std::nullopt;
}

PartyRequestState party_state(const RequestContext& ctx, const RequestParty& party, const CoveredPart& covered) {
  const auto key = [&](std::string_view suffix) { return part_key(party, covered.part, suffix); };
  PartyRequestState s;
  const auto asked_ref = text(ctx, key("asked_ref"));
  s.answer = text(ctx, key("answer"));
  for (std::string_view suffix : {"accepted_first", "accepted_second"})
    if (auto d = date_time(ctx, key(suffix))) s.accepted.push_back(*d);
  for (std::string_view suffix : {"asked_first", "asked_second"})
    if (auto d = date_time(ctx, key(suffix))) s.asked.push_back(*d);
  s.confirmed_elsewhere = confirmed_elsewhere(ctx, party);
  if (asked_ref) {
    const auto now = party_reference(ctx, party);
    s.stale =
        !now || *now != *asked_ref || text(ctx, key("asked_basis")).value_or(std::string()) != voids_basis(ctx, party);
  }
  const auto [first, second] =
      accepted_rounds(s.stale, covered.first, covered.second, s.accepted, s.confirmed_elsewhere);
  s.accepted_in_round = {first, second};
  s.asked_at = date_time(ctx, key("asked_at"));
  s.counter_at = date_time(ctx, key("counter_at"));
  s.dates = {covered.first, covered.second};
  return s;
}

std::optional<std::string> party_reference(const RequestContext& ctx, const RequestParty& party) {
  for (const std::string& key : party.places)
    if (shown(ctx, key))
      if (auto t = text(ctx, key)) return t;
  return text(ctx, party.name);
}

std::string voids_basis(const RequestContext& ctx, const RequestParty& party) {
  std::string out;
  for (std::size_t i = 0; i < party.voids_on.size(); ++i) {
    if (i > 0) out += '|';
    const std::string& key = party.voids_on[i];
    if (shown(ctx, key)) out += text(ctx, key).value_or(std::string());
  }
  return out;
}

std::optional<std::string> covered_by(const RequestParty& party, const RequestContext& ctx) {
  return covered_text(party, ctx, "by");
}

std::optional<std::string> covered_by_ref(const RequestParty& party, const RequestContext& ctx) {
  return covered_text(party, ctx, "by_ref");
}

bool round_missing(const RequestParty& party, const RequestContext& ctx) {
  const auto covered = covered_parts_of(ctx, party);
  return std::any_of(covered.begin(), covered.end(),
                     [&](const CoveredPart& c) { return !text(ctx, part_key(party, c.part, "round")); });
}

std::optional<std::string> party_by(const RequestContext& ctx, const RequestParty& party) {
  return over_entries(ctx, party, "by");
}

std::optional<std::string> party_by_ref(const RequestContext& ctx, const RequestParty& party) {
  return over_entries(ctx, party, "by_ref");
}

const RequestParty* party_by_taken_key(const RequestBlock& block, std::string_view key) {
  auto it = std::find_if(block.parties.begin(), block.parties.end(),
                         [&](const RequestParty& p) { return party_key(p, "taken") == key; });
  return it == block.parties.end() ? nullptr : &*it;
}

std::optional<std::string> party_stale_mark(const RequestContext& ctx, const RequestParty& party) {
  return text(ctx, party_key(party, "stale"));
}

std::optional<std::string> party_unclear_mark(const RequestContext& ctx, const RequestParty& party) {
  return text(ctx, party_key(party, "unclear"));
}

bool party_was_asked(const RequestContext& ctx, const RequestParty& party) {
  const auto covered = covered_parts_of(ctx, party);
  return std::any_of(covered.begin(), covered.end(),
                     [&](const CoveredPart& c) { return date_time(ctx, part_key(party, c.part, "asked_at")); });
}

bool other_part_agreed(const RequestContext& ctx, const RequestParty& party, std::string_view part_id) {
  for (const RequestContext& entry : part_entries(ctx))
    for (const CoveredPart& c : covered_parts_of(entry, party)) {
      if (c.part == part_id) continue;
      const PartyRequestState s = party_state(entry, party, c);
      if (s.confirmed_elsewhere || s.answer == kZusage) return true;
    }
  return false;
}

bool declined_here_agreed_elsewhere(const RequestContext& ctx, const RequestParty& party, std::string_view part_id) {
  const auto answer = text(ctx, part_key(party, part_id, "answer"));
  return (answer == kAbsage || answer == kTeilOffen) && other_part_agreed(ctx, party, part_id);
}

}  // namespace pelora::workflow::requests
