#include "workflow/requests/record_answer.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "support/time/iso_text.hpp"
#include "workflow/requests/apply_answer.hpp"
#include "workflow/requests/party_state.hpp"
#include "workflow/requests/request_steps.hpp"

namespace pelora::workflow::requests {
namespace {

namespace a = store::answers;
using store::AnswerSource;
using Error = std::unexpected<std::string>;

bool blank(const std::optional<std::string>& s) {
  return !s || s->find_first_not_of(" \t\r\n") == std::string::npos;
}

// Whether the kind may arrive this way; the refusal when not.
std::optional<std::string> check_source(const RequestParty& party, const store::RequestChange& change) {
  const bool sent = std::holds_alternative<a::Sent>(change.answer);
  const bool unclear = std::holds_alternative<a::Unclear>(change.answer);
  if (std::holds_alternative<a::Phoned>(change.answer)) {
    if (change.source != AnswerSource::hand || !party.phone_label) return "Hier gibt es keinen telefonischen Vermerk.";
    return std::nullopt;
  }
  if (change.source == AnswerSource::hand) {
    if (blank(change.reason)) return "Bitte eine Begründung angeben.";
    if (sent) return "Das sagt nur der Versand der Anfrage.";
    if (unclear) return "Das sagt nur eine erkannte E-Mail.";
    return std::nullopt;
  }
  if (unclear) {
    if (change.source != AnswerSource::mail) return "Das sagt nur eine erkannte E-Mail.";
    return std::nullopt;
  }
  if (sent != (change.source == AnswerSource::sent)) return "Das sagt nur der Versand der Anfrage.";
  return std::nullopt;
}

std::optional<std::string> named_part(const store::RequestAnswer& answer) {
  if (const auto* sent = std::get_if<a::Sent>(&answer))
    return sent->parts.empty() ? std::nullopt : std::optional(sent->parts.front().part);
  return std::visit(
      [](const auto& x) -> std::optional<std::string> {
        if constexpr (requires { x.part; })
          return x.part;
        else
          return std::nullopt;
      },
      static_cast<const store::RequestAnswer::variant&>(answer));
}

std::optional<std::string> stored_round(const RequestContext& ctx, const RequestParty& party, std::string_view part) {
  return value_text(ctx.view(part_key(party, part, "round")));
}

RequestContext choose_context(const RequestContext& ctx, const RequestParty& party,
                              const store::RequestChange& change) {
  if (auto part = named_part(change.answer)) return focus_part(ctx, std::string_view(*part));
  const auto entries = part_entries(ctx);
  const RequestContext& joint = entries.front();
  if (change.round) {
    for (std::size_t i = 1; i < entries.size(); ++i)
      for (const CoveredPart& c : covered_parts_of(entries[i], party))
        if (stored_round(entries[i], party, c.part) == change.round) return entries[i];
  } else if (!round_missing(party, joint)) {
    for (std::size_t i = 1; i < entries.size(); ++i)
      if (round_missing(party, entries[i])) return entries[i];
  }
  for (const RequestContext& entry : entries)
    if (!covered_parts_of(entry, party).empty()) return entry;
  return joint;
}

const std::vector<std::string>* accepted_dates(const store::RequestAnswer& answer) {
  if (const auto* acc = std::get_if<a::Accepted>(&answer)) return &acc->dates;
  if (const auto* phoned = std::get_if<a::Phoned>(&answer)) return &phoned->dates;
  return nullptr;
}

}  // namespace

bool any_round_date(const std::vector<CoveredPart>& parts, const std::vector<int>& rounds) {
  return std::any_of(parts.begin(), parts.end(), [&](const CoveredPart& c) {
    return std::any_of(rounds.begin(), rounds.end(), [&](int r) { return (r == 0 ? c.first : c.second).has_value(); });
  });
}

std::expected<bool, std::string> is_stale_answer(const RequestContext& ctx, const RequestParty& party,
                                                 const store::RequestChange& change,
                                                 const std::vector<CoveredPart>& parts) {
  if (std::holds_alternative<a::Asked>(change.answer) || std::holds_alternative<a::Sent>(change.answer) ||
      std::holds_alternative<a::StaleChecked>(change.answer))
    return false;
  if (!change.round) {
    if (std::all_of(parts.begin(), parts.end(),
                    [&](const CoveredPart& c) { return stored_round(ctx, party, c.part).has_value(); }))
      return true;
  } else if (std::none_of(parts.begin(), parts.end(),
                          [&](const CoveredPart& c) { return stored_round(ctx, party, c.part) == change.round; })) {
    return true;
  }
  const auto answered = answer_parts(change, parts, ctx, party);
  if (change.source == AnswerSource::mail)
    for (const CoveredPart& c : answered)
      if (party_state(ctx, party, c).stale) return true;
  if (const auto* dates = accepted_dates(change.answer)) {
    auto matched = match_rounds(ctx, *dates);
    if (!matched) return std::unexpected(matched.error());
    if (matched->empty() || !any_round_date(answered, *matched)) return true;
    for (const CoveredPart& c : answered) {
      const PartyRequestState s = party_state(ctx, party, c);
      for (int r : *matched) {
        const Date& date = r == 0 ? c.first : c.second;
        if (date && std::find(s.asked.begin(), s.asked.end(), *date) == s.asked.end()) return true;
      }
    }
  }
  return false;
}

std::expected<AnswerOutcome, std::string> apply_answer(const RequestContext& ctx, const store::RequestChange& change) {
  const RequestParty* party = requests::party(*ctx.block, change.party);
  if (!party) return Error(std::string("Diese Anfrage gibt es in diesem Ablauf nicht."));
  if (auto refused = check_source(*party, change)) return Error(*refused);
  auto at = time::parse_rfc3339(change.at);
  if (!at) return Error(std::string("Dieser Zeitpunkt lässt sich nicht lesen."));
  const RequestContext chosen = choose_context(ctx, *party, change);
  const auto parts = covered_parts_of(chosen, *party);
  if (parts.empty()) return Error(std::string("Für diese Anfrage steht noch kein Termin fest."));
  if (const auto* dates = accepted_dates(change.answer); dates && dates->empty())
    return Error(std::string("Für welchen Termin gilt die Zusage?"));

  PartyChanges writer(chosen, *party);
  auto line = apply_to_party(chosen, *party, change, parts, *at, writer);
  if (!line) return Error(line.error());
  if (change.source == AnswerSource::mail) *line = fmt::format("{} (aus E-Mail)", *line);
  auto stale = is_stale_answer(chosen, *party, change, parts);
  if (!stale) return Error(stale.error());

  const bool unclear_mail = std::holds_alternative<a::Unclear>(change.answer) && change.source == AnswerSource::mail;
  const bool stale_checked = std::holds_alternative<a::StaleChecked>(change.answer);
  AnswerOutcome out;
  if (*stale) {
    out.line = fmt::format("Antwort zu einem alten Termin: {}", *line);
    out.changes = keep_declared(*chosen.schema, {{party_key(*party, "stale"), domain::FieldValue::text(out.line)}});
    out.stale = true;
    return out;
  }
  if (unclear_mail) return Error(std::string("Diese Antwort muss eine Person lesen."));
  if (party->next_choice && writer.changes().contains(party->next_choice->into))
    out.moved = std::pair(party->next_choice->into, party->name);
  if (!stale_checked) writer.put(party_key(*party, "stale"), std::nullopt);
  if (const auto* sent = std::get_if<a::Sent>(&change.answer); sent && sent->unsure)
    writer.put(party_key(*party, "unclear"), domain::FieldValue::text("Nicht sicher, ob die Anfrage angekommen ist."));
  else if (!stale_checked)
    writer.put(party_key(*party, "unclear"), std::nullopt);
  out.line = std::move(*line);
  out.changes = keep_declared(*chosen.schema, std::move(writer).take());
  return out;
}

}  // namespace pelora::workflow::requests
