#include "workflow/requests/request_steps.hpp"

#include <algorithm>

#include "workflow/rules/civil_time.hpp"

namespace pelora::workflow::requests {
namespace {

bool holds(const Conditions& when, domain::ValueLookup view) {
  return domain::row_merge::evaluate_all(when, view) == domain::ConditionResult::Holds;
}

bool contains(const std::vector<std::string>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

bool own_calendar(const RequestContext& ctx, const RequestParty& party) {
  return ctx.own_calendar && ctx.own_calendar->contains(party.id);
}

const std::string* first_holding(const std::vector<MailLine>& lines, domain::ValueLookup view) {
  for (const MailLine& line : lines)
    if (holds(line.when, view)) return &line.text;
  return nullptr;
}

std::optional<std::string> round_text(const RequestContext& ctx, const RequestParty& party, std::string_view part) {
  return value_text(ctx.view(part_key(party, part, "round")));
}

template <class Date_of>
std::vector<PartDate> dates_in_scope(const RequestContext& ctx, Round round, Date_of date_of) {
  std::vector<PartDate> out;
  for (const RequestPart& part : ctx.block->parts)
    if (in_scope(ctx, part))
      if (Date d = date_of(ctx, part, round)) out.emplace_back(part.id, *d);
  return out;
}

std::optional<std::string> answered_part(const store::RequestAnswer& answer) {
  return std::visit(
      [](const auto& a) -> std::optional<std::string> {
        if constexpr (requires { a.part; })
          return a.part;
        else
          return std::nullopt;
      },
      static_cast<const store::RequestAnswer::variant&>(answer));
}

}  // namespace

std::string moved_key(const RequestParty& party) {
  return party_key(party, "moved");
}
std::string taken_key(const RequestParty& party) {
  return party_key(party, "taken");
}
std::string corrected_key(const RequestParty& party) {
  return party_key(party, "corrected");
}
std::string counter_cleared_key(const RequestParty& party) {
  return party_key(party, "counter_cleared");
}

bool is_mark_key(const RequestParty& party, const std::optional<std::string_view>& key) {
  if (!key) return false;
  return *key == moved_key(party) || *key == party_key(party, "dropped") || *key == corrected_key(party);
}

bool party_applies(const RequestParty& party, domain::ValueLookup view) {
  return holds(party.when, view);
}

const RequestMail* first_mail(const RequestParty& party, domain::ValueLookup view) {
  auto it =
      std::find_if(party.mails.begin(), party.mails.end(), [&](const RequestMail& m) { return holds(m.when, view); });
  return it == party.mails.end() ? nullptr : &*it;
}

std::optional<std::string> next_step_text(const RequestParty& party, domain::ValueLookup view) {
  if (party.reselect && holds(party.reselect->when, view)) return party.reselect->text;
  if (party.next_choice && holds(party.next_choice->when, view)) return party.next_choice->then;
  return std::nullopt;
}

bool asked_for_round_date(const PartyRequestState& state) {
  return std::any_of(state.dates.begin(), state.dates.end(), [&](const Date& d) {
    return d && std::find(state.asked.begin(), state.asked.end(), *d) != state.asked.end();
  });
}

Date part_date_in_round(const RequestContext& ctx, std::string_view part_id, Round round) {
  for (const auto& [id, date] : part_dates(ctx, round))
    if (id == part_id) return date;
  return std::nullopt;
}

bool confirmable_party(const RequestContext& ctx, const RequestParty& party) {
  return !ctx.focus && own_calendar(ctx, party) && party_applies(party, ctx.view) &&
         !covered_parts_of(ctx, party).empty();
}

bool partly_open(const RequestContext& ctx, const RequestParty& party, const CoveredPart& covered) {
  return value_text(ctx.view(part_key(party, covered.part, "answer"))) == kTeilOffen;
}

std::optional<PendingAsk> pending_ask(const RequestContext& ctx, const RequestParty& party,
                                      const CoveredPart& covered) {
  const PartyRequestState s = party_state(ctx, party, covered);
  if (!s.asked_at || s.answer || s.stale) return std::nullopt;
  return PendingAsk{*s.asked_at, value_text(ctx.view(part_key(party, covered.part, "asked_ref")))};
}

std::optional<std::string> mail_part_text(const RequestContext& ctx, const RequestParty& party,
                                          const std::vector<CoveredPart>& covered, const PartyMailPart& mail) {
  auto it = std::find_if(covered.begin(), covered.end(), [&](const CoveredPart& c) { return c.part == mail.part; });
  const std::vector<MailLine>* lines = &mail.taken;
  if (it == covered.end()) {
    lines = &mail.elsewhere;
  } else if (!own_calendar(ctx, party)) {
    const auto answer = party_state(ctx, party, *it).answer;
    if (answer == kTeilOffen || answer == kAbsage || answer == kOhne) lines = &mail.left;
  }
  const std::string* text = first_holding(*lines, ctx.view);
  return text ? std::optional(*text) : std::nullopt;
}

bool answer_round_filter(const RequestContext& ctx, const RequestParty& party, const store::RequestChange& change,
                         const CoveredPart& covered) {
  if (auto named = answered_part(change.answer)) return *named == covered.part;
  if (round_text(ctx, party, covered.part) == change.round) return true;
  return std::holds_alternative<store::answers::Asked>(change.answer) ||
         std::holds_alternative<store::answers::RestWithout>(change.answer) ||
         std::holds_alternative<store::answers::StaleChecked>(change.answer);
}

std::vector<std::string> remove_listed(const std::vector<std::string>& texts, const std::vector<std::string>& listed) {
  std::vector<std::string> out;
  for (const std::string& t : texts)
    if (!contains(listed, t)) out.push_back(t);
  return out;
}

std::vector<const RequestParty*> active_parties(const std::vector<RequestParty>& parties, const RequestContext& ctx) {
  std::vector<const RequestParty*> out;
  for (const RequestParty& p : parties)
    if (party_applies(p, ctx.view) && !covered_parts_of(ctx, p).empty()) out.push_back(&p);
  return out;
}

std::vector<const RequestParty*> unconfirmed_parties(const std::vector<RequestParty>& parties,
                                                     const RequestContext& ctx, domain::ValueLookup view) {
  std::vector<const RequestParty*> out;
  for (const RequestParty* p : active_parties(parties, ctx))
    if (!view(p->confirmed)) out.push_back(p);
  return out;
}

std::vector<std::string> confirm_keys(const std::vector<RequestParty>& parties, const RequestContext& ctx) {
  std::vector<std::string> out;
  for (const RequestParty& p : parties)
    if (confirmable_party(ctx, p)) out.push_back(p.confirmed);
  return out;
}

std::vector<std::string_view> apart_part_ids(const RequestContext& ctx) {
  std::vector<std::string_view> out;
  for (const RequestPart& part : ctx.block->parts)
    if (switched_on(ctx, part)) out.push_back(part.id);
  return out;
}

std::vector<std::string_view> scope_part_ids(const RequestContext& ctx) {
  std::vector<std::string_view> out;
  for (const RequestPart& part : ctx.block->parts)
    if (in_scope(ctx, part)) out.push_back(part.id);
  return out;
}

std::vector<PartDate> part_dates(const RequestContext& ctx, Round round) {
  return dates_in_scope(ctx, round, part_round_date);
}

std::vector<PartDate> listed_part_dates(const RequestContext& ctx, Round round) {
  return dates_in_scope(ctx, round, listed_round_date);
}

std::vector<time::OffsetDateTime> part_round_dates(const RequestContext& ctx, std::string_view part_id) {
  std::vector<time::OffsetDateTime> out;
  for (Round round : {Round::First, Round::Second})
    if (Date d = part_date_in_round(ctx, part_id, round)) out.push_back(*d);
  return out;
}

std::vector<CoveredPart> partly_open_parts(const RequestContext& ctx, const RequestParty& party,
                                           const std::vector<CoveredPart>& covered) {
  std::vector<CoveredPart> out;
  std::copy_if(covered.begin(), covered.end(), std::back_inserter(out),
               [&](const CoveredPart& c) { return partly_open(ctx, party, c); });
  return out;
}

std::vector<CoveredPart> named_parts(const std::vector<CoveredPart>& covered, const std::vector<std::string>& named) {
  std::vector<CoveredPart> out;
  std::copy_if(covered.begin(), covered.end(), std::back_inserter(out),
               [&](const CoveredPart& c) { return contains(named, c.part); });
  return out;
}

std::vector<CoveredPart> round_filtered_parts(const RequestContext& ctx, const RequestParty& party,
                                              const store::RequestChange& change,
                                              const std::vector<CoveredPart>& covered) {
  std::vector<CoveredPart> out;
  std::copy_if(covered.begin(), covered.end(), std::back_inserter(out),
               [&](const CoveredPart& c) { return answer_round_filter(ctx, party, change, c); });
  return out;
}

std::vector<PendingAsk> pending_asks(const RequestContext& ctx, const RequestParty& party,
                                     const std::vector<CoveredPart>& covered) {
  std::vector<PendingAsk> out;
  for (const CoveredPart& c : covered)
    if (auto ask = pending_ask(ctx, party, c)) out.push_back(std::move(*ask));
  return out;
}

std::vector<RequestedPart> requested_parts(const std::vector<CoveredPart>& covered,
                                           const std::function<bool(const CoveredPart&)>& selection) {
  const auto text = [](const Date& d) { return d ? rules::rfc3339(*d) : std::nullopt; };
  std::vector<RequestedPart> out;
  for (const CoveredPart& c : covered)
    if (selection(c)) out.push_back({std::string(c.part), text(c.first), text(c.second)});
  return out;
}

std::vector<std::string> party_part_ids(const RequestContext& ctx, const RequestParty& party) {
  std::vector<std::string> out;
  for (const RequestContext& entry : part_entries(ctx))
    for (const CoveredPart& c : covered_parts_of(entry, party)) out.emplace_back(c.part);
  return out;
}

std::vector<std::pair<std::string, PartyRequestState>> states_by_round(const RequestContext& ctx,
                                                                       const RequestParty& party,
                                                                       const std::optional<std::string>& round) {
  std::vector<std::pair<std::string, PartyRequestState>> out;
  for (const RequestContext& entry : part_entries(ctx))
    for (const CoveredPart& c : covered_parts_of(entry, party))
      if (round_text(entry, party, c.part) == round)
        out.emplace_back(std::string(c.part), party_state(entry, party, c));
  return out;
}

std::vector<std::string> mail_part_texts(const RequestContext& ctx, const RequestParty& party,
                                         const std::vector<CoveredPart>& covered,
                                         const std::vector<PartyMailPart>& mails) {
  std::vector<std::string> out;
  for (const PartyMailPart& mail : mails) {
    if (ctx.focus && mail.part != *ctx.focus) continue;
    if (auto text = mail_part_text(ctx, party, covered, mail)) out.push_back(std::move(*text));
  }
  return out;
}

std::vector<std::string> holding_texts(const std::vector<MailLine>& lines, domain::ValueLookup view) {
  std::vector<std::string> out;
  for (const MailLine& line : lines)
    if (holds(line.when, view)) out.push_back(line.text);
  return out;
}

std::vector<PartyRequestState> agreeing_states(const std::vector<PartyRequestState>& states) {
  std::vector<PartyRequestState> out;
  std::copy_if(states.begin(), states.end(), std::back_inserter(out),
               [](const PartyRequestState& s) { return s.confirmed_elsewhere || s.answer == kZusage; });
  return out;
}

std::vector<time::OffsetDateTime> present_dates(const Date& first, const Date& second) {
  std::vector<time::OffsetDateTime> out;
  if (first) out.push_back(*first);
  if (second) out.push_back(*second);
  return out;
}

std::vector<std::string> kept_taken(const domain::FieldValue::Rows& stored, const std::vector<std::string>& available) {
  std::vector<std::string> out;
  for (const domain::ListRow& row : stored)
    if (contains(available, row.id)) out.push_back(row.id);
  return out;
}

std::vector<RoundLines> round_line_texts(const RequestContext& ctx, const RequestParty& party,
                                         const std::vector<RequestedPart>& requested) {
  const auto [first, second] = round_pair(ctx);
  const auto covered = covered_parts_of(ctx, party);
  std::vector<RoundLines> out;
  for (Round round : {Round::First, Round::Second}) {
    if (!(round == Round::First ? first : second)) continue;
    RoundLines lines{round == Round::First ? ctx.block->first_label : ctx.block->second_label, {}};
    for (const RequestPart& part : ctx.block->parts) {
      if (ctx.focus ? part.id != *ctx.focus
                    : switched_on(ctx, part) &&
                          (part_round_date(ctx, part, Round::First) || part_round_date(ctx, part, Round::Second)))
        continue;
      const bool asked_now =
          std::any_of(requested.begin(), requested.end(), [&](const RequestedPart& r) { return r.part == part.id; });
      const bool covered_here =
          std::any_of(covered.begin(), covered.end(), [&](const CoveredPart& c) { return c.part == part.id; });
      if (!asked_now && covered_here) continue;
      if (const std::string* text =
              first_holding(round == Round::First ? part.first_lines : part.second_lines, ctx.view))
        lines.texts.push_back(*text);
    }
    out.push_back(std::move(lines));
  }
  return out;
}

}  // namespace pelora::workflow::requests
