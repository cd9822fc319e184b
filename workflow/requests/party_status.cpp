#include "workflow/requests/party_status.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "workflow/requests/party_changes.hpp"

namespace pelora::workflow::requests {
namespace {

namespace s = status;

bool in(const std::vector<time::OffsetDateTime>& list, const time::OffsetDateTime& t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}

bool own_calendar(const RequestContext& ctx, const RequestParty& party) {
  return ctx.own_calendar && ctx.own_calendar->contains(party.id);
}

PartyStatus stale_status(const RequestContext& ctx, const RequestParty& party, const PartyRequestState& t) {
  if (t.answer == kAbsage && party.next_choice &&
      domain::row_merge::evaluate_all(party.next_choice->when, ctx.view) == domain::ConditionResult::Holds)
    return s::DeclinedNextOpen{};
  return s::Changed{};
}

}  // namespace

PartyStatus party_status(const RequestContext& ctx, const RequestParty& party, const CoveredPart& covered,
                         Acceptance acceptance, bool no_common) {
  if (own_calendar(ctx, party)) return s::Reserved{fixed_round(ctx).has_value()};
  const PartyRequestState t = party_state(ctx, party, covered);
  if (t.answer == kOhne) return s::Without{};
  if (t.answer == kTeilOffen) return s::Unclear{};
  if (t.stale) return stale_status(ctx, party, t);
  if (t.answer == kGegenvorschlag && t.counter_at) return s::CounterProposal{*t.counter_at};

  const std::vector<time::OffsetDateTime> dates = present_dates(covered.first, covered.second);
  const auto [f, g] = t.accepted_in_round;
  if (f || g) {
    if (no_common && acceptance != Acceptance{true, true}) return s::NoCommonDate{f, g};
    if (!t.asked.empty() &&
        std::any_of(dates.begin(), dates.end(), [&](const auto& d) { return !in(t.asked, d) && !in(t.accepted, d); }))
      return s::NewRoundNeeded{f, g};
    const auto fixed = fixed_round(ctx);
    return s::Accepted{f, g, fixed && t.accepted_in_round[static_cast<std::size_t>(*fixed)]};
  }
  const bool asked_current = std::any_of(dates.begin(), dates.end(), [&](const auto& d) { return in(t.asked, d); });
  if (t.answer == kAbsage && asked_current) {
    if (party.clearing && party.clearing->part == covered.part) {
      if (party.decline_replans) return s::DeclinedReplan{};
      if (other_part_agreed(ctx, party, covered.part)) return s::Unclear{};
      return s::Declined{};
    }
    return party.decline_replans ? PartyStatus(s::DeclinedReplan{}) : PartyStatus(s::Declined{});
  }
  if (!t.asked_at && t.accepted.empty() && t.asked.empty()) return s::NotAsked{};
  if (!asked_current) return s::DateChanged{};
  for (const auto& d : dates)
    if (!in(t.asked, d) && !in(t.accepted, d)) return s::NewRoundNeeded{};
  for (const auto& asked : t.asked)
    if (!in(dates, asked)) return s::CorrectionDue{};
  if (t.asked_at) return s::Asked{*t.asked_at};
  return s::DateChanged{};
}

Acceptance party_acceptance(const RequestContext& ctx, const RequestParty& party) {
  const auto covered = covered_parts_of(ctx, party);
  if (own_calendar(ctx, party)) {
    if (covered.empty()) return {false, false};
    const auto [first, second] = round_pair(ctx);
    return {first.has_value(), second.has_value()};
  }
  bool any = false, first = true, second = true;
  for (const CoveredPart& c : covered) {
    const PartyRequestState t = party_state(ctx, party, c);
    if (!t.confirmed_elsewhere && t.answer != kZusage) continue;
    any = true;
    first = first && t.accepted_in_round[0];
    second = second && t.accepted_in_round[1];
  }
  return any ? Acceptance{first, second} : Acceptance{false, false};
}

bool party_accepted_first(const RequestContext& ctx, const RequestParty& party) {
  return party_acceptance(ctx, party).first;
}

bool no_common_date(const RequestContext& ctx) {
  bool only_first = false, only_second = false;
  for (const RequestParty* p : active_parties(ctx.block->parties, ctx)) {
    const Acceptance a = party_acceptance(ctx, *p);
    only_first = only_first || a == Acceptance{true, false};
    only_second = only_second || a == Acceptance{false, true};
  }
  return only_first && only_second;
}

std::vector<PartyRow> status_rows(const RequestContext& ctx, const RequestParty& party) {
  const Acceptance a = party_acceptance(ctx, party);
  const bool n = no_common_date(ctx);
  std::vector<PartyRow> rows;
  for (const CoveredPart& c : covered_parts_of(ctx, party))
    rows.push_back({std::string(c.part), std::string(c.label), value_text(ctx.view(part_key(party, c.part, "round"))),
                    party_status(ctx, party, c, a, n)});
  if (rows.size() >= 2 && std::all_of(rows.begin(), rows.end(), [&](const PartyRow& r) {
        return r.status == rows.front().status && r.round == rows.front().round;
      })) {
    PartyRow joint = std::move(rows.front());
    joint.part = kJointRow;
    joint.label = party.joint;
    rows = {std::move(joint)};
  }
  return rows;
}

std::vector<PartyRow> party_rows(const RequestContext& ctx, const RequestParty& party) {
  std::vector<PartyRow> rows;
  for (const RequestContext& entry : part_entries(ctx)) {
    auto more = status_rows(entry, party);
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }
  const std::vector<std::string> covered = party_part_ids(ctx, party);
  for (const PartyPart& cover : party.covers) {
    if (std::find(covered.begin(), covered.end(), cover.part) != covered.end()) continue;
    const auto texts = holding_texts(cover.idle, ctx.view);
    if (texts.empty()) continue;
    auto part = std::find_if(ctx.block->parts.begin(), ctx.block->parts.end(),
                             [&](const RequestPart& p) { return p.id == cover.part; });
    if (part == ctx.block->parts.end()) continue;
    rows.push_back({part->id, part->label, std::nullopt, s::Idle{texts.front()}});
  }
  if (rows.empty()) rows.push_back({std::string(kJointRow), party.joint, std::nullopt, s::NoRequestNeeded{}});
  return rows;
}

std::vector<RequestedPart> parts_to_request(const RequestContext& ctx, const RequestParty& party, bool again) {
  if (own_calendar(ctx, party)) return {};
  const Acceptance a = party_acceptance(ctx, party);
  const bool n = no_common_date(ctx);
  const bool unclear = again && party_unclear_mark(ctx, party).has_value();
  return requested_parts(covered_parts_of(ctx, party), [&](const CoveredPart& c) {
    const PartyStatus st = party_status(ctx, party, c, a, n);
    if (std::holds_alternative<s::NotAsked>(st) || std::holds_alternative<s::DateChanged>(st) ||
        std::holds_alternative<s::Changed>(st) || std::holds_alternative<s::DeclinedNextOpen>(st) ||
        std::holds_alternative<s::NewRoundNeeded>(st))
      return true;
    if (std::holds_alternative<s::Asked>(st) || std::holds_alternative<s::CorrectionDue>(st)) return unclear;
    if (std::holds_alternative<s::Declined>(st) || std::holds_alternative<s::DeclinedReplan>(st)) return again;
    return false;
  });
}

std::optional<RequestContext> entry_to_request(const RequestContext& ctx, const RequestParty& party, bool again) {
  for (const RequestContext& entry : part_entries(ctx))
    if (!parts_to_request(entry, party, again).empty()) return entry;
  return std::nullopt;
}

bool has_parts_to_request(const RequestContext& ctx, const RequestParty& party, bool again) {
  return entry_to_request(ctx, party, again).has_value();
}

std::optional<bool> would_request_with(const RequestContext& ctx, const RequestParty& party, const std::string& key,
                                       const std::string& text) {
  OverlayView overlay(ctx.view);
  overlay.add(key, domain::FieldValue::text(text));
  RequestContext with = ctx;
  with.view = overlay;
  const auto entries = part_entries(with);
  if (std::all_of(entries.begin(), entries.end(),
                  [&](const RequestContext& e) { return covered_parts_of(e, party).empty(); }))
    return std::nullopt;
  return has_parts_to_request(with, party, true);
}

std::string status_text(const PartyStatus& st, const RequestParty& party) {
  return std::visit(
      [&](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, s::NoRequestNeeded> || std::is_same_v<V, s::Idle>)
          return "Keine Anfrage nötig";
        else if constexpr (std::is_same_v<V, s::NotAsked>)
          return "Noch nicht angefragt";
        else if constexpr (std::is_same_v<V, s::Asked>)
          return "Angefragt";
        else if constexpr (std::is_same_v<V, s::DateChanged>)
          return "Termin geändert, neu anfragen";
        else if constexpr (std::is_same_v<V, s::Changed>)
          return "Geändert, neu anfragen";
        else if constexpr (std::is_same_v<V, s::Declined> || std::is_same_v<V, s::DeclinedReplan>)
          return "Abgesagt";
        else if constexpr (std::is_same_v<V, s::Unclear>)
          return "Noch zu klären";
        else if constexpr (std::is_same_v<V, s::DeclinedNextOpen>)
          return fmt::format("Abgesagt, {} noch nicht angefragt",
                             party.next_choice ? party.next_choice->label : std::string("Neue Wahl"));
        else if constexpr (std::is_same_v<V, s::CorrectionDue>)
          return "Angefragt, Korrektur fällig";
        else if constexpr (std::is_same_v<V, s::NewRoundNeeded>)
          return "Neue Runde nötig";
        else if constexpr (std::is_same_v<V, s::CounterProposal>)
          return "Gegenvorschlag";
        else if constexpr (std::is_same_v<V, s::NoCommonDate>)
          return "Kein gemeinsamer Termin";
        else if constexpr (std::is_same_v<V, s::Without>)
          return fmt::format("Ohne {}", party.label);
        else if constexpr (std::is_same_v<V, s::Reserved>)
          return v.fixed ? "Reserviert, Termin fix" : "Reserviert, Termin offen";
        else
          return v.fixed ? "Zugesagt, Termin fix" : "Zugesagt, Termin offen";
      },
      st);
}

std::vector<std::pair<std::string, std::vector<std::string>>> party_status_lines(
    const std::vector<RequestParty>& parties, const RequestContext& ctx) {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  for (const RequestParty& p : parties) {
    if (!party_applies(p, ctx.view)) continue;
    std::vector<std::string> lines;
    for (const PartyRow& row : party_rows(ctx, p))
      lines.push_back(fmt::format("{}: {}", row.label, status_text(row.status, p)));
    out.emplace_back(p.id, std::move(lines));
  }
  return out;
}

std::map<std::string, std::vector<std::string>, std::less<>> status_texts_by_party(const RequestContext& ctx) {
  std::map<std::string, std::vector<std::string>, std::less<>> out;
  for (auto& [id, lines] : party_status_lines(ctx.block->parties, ctx)) out.emplace(std::move(id), std::move(lines));
  return out;
}

}  // namespace pelora::workflow::requests
