#include "workflow/requests/apply_answer.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "support/time/berlin.hpp"
#include "support/time/german.hpp"
#include "support/time/iso_text.hpp"
#include "workflow/requests/party_state.hpp"
#include "workflow/requests/request_steps.hpp"
#include "workflow/requests/termin_text.hpp"

namespace pelora::workflow::requests {
namespace {

namespace a = store::answers;
using domain::FieldValue;
using Error = std::unexpected<std::string>;

constexpr std::string_view kNotInRequest = "Dieser Teil steht in dieser Anfrage nicht an.";
constexpr std::string_view kUnreadableDate = "Dieser Termin lässt sich nicht lesen.";

std::string trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1));
}

// A trimmed text that counts only when something is left.
std::optional<std::string> counted(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  std::string t = trim(*s);
  return t.empty() ? std::nullopt : std::optional(std::move(t));
}

const RequestPart* block_part(const RequestBlock& block, const std::optional<std::string>& id) {
  if (!id) return nullptr;
  auto it = std::find_if(block.parts.begin(), block.parts.end(), [&](const RequestPart& p) { return p.id == *id; });
  return it == block.parts.end() ? nullptr : &*it;
}

std::string with_only(std::string line, const RequestBlock& block, const std::optional<std::string>& part) {
  if (const RequestPart* p = block_part(block, part)) line = fmt::format("{}, nur {}", line, p->label);
  return line;
}

std::string join(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) {
    if (!out.empty()) out += ", ";
    out += t;
  }
  return out;
}

class Apply {
 public:
  Apply(const RequestContext& ctx, const RequestParty& party, const store::RequestChange& change,
        const std::vector<CoveredPart>& parts, const time::OffsetDateTime& at, PartyChanges& writer)
      : ctx_(ctx), party_(party), change_(change), parts_(parts), at_(at), w_(writer) {
    auto name = value_text(ctx.view(party.name));
    display_ = name ? fmt::format("{}, {}", party.label, *name) : party.label;
    rounds_ = round_pair(ctx);
  }

  AnswerLine run() {
    return std::visit([&](const auto& answer) { return on(answer); },
                      static_cast<const store::RequestAnswer::variant&>(change_.answer));
  }

 private:
  std::string key(const CoveredPart& c, std::string_view suffix) const { return part_key(party_, c.part, suffix); }
  void put(const CoveredPart& c, std::string_view suffix, std::optional<FieldValue> v) {
    w_.put(key(c, suffix), std::move(v));
  }
  std::vector<CoveredPart> selected() const { return answer_parts(change_, parts_, ctx_, party_); }

  // A named part must be one the party answers on its own, and one it is asked for.
  std::optional<std::string> check_part_answer(const std::optional<std::string>& part) const {
    if (!part) return std::nullopt;
    if (!party_.partial && ctx_.focus != std::optional<std::string_view>(*part))
      return "Hier gibt es nur eine gemeinsame Zusage.";
    if (std::none_of(parts_.begin(), parts_.end(), [&](const CoveredPart& c) { return c.part == *part; }))
      return std::string(kNotInRequest);
    return std::nullopt;
  }

  // Declined and a rejected counter-proposal: the part stays declined as asked.
  void decline(const CoveredPart& c) {
    w_.clear_answer(c.part);
    w_.set_asked_ref(c.part);
    if (party_state(ctx_, party_, c).asked.empty()) w_.set_asked_dates(c);
    put(c, "answer", FieldValue::text(std::string(kAbsage)));
  }

  AnswerLine on(const a::Asked& answer) {
    auto lapsed = mark_asked(ctx_, party_, selected(), answer.round, at_, nullptr, w_);
    if (!lapsed) return Error(lapsed.error());
    std::string line = with_only(fmt::format("{}: angefragt", display_), *ctx_.block, answer.part);
    if (*lapsed) line += ", die bisherige Zusage entfällt";
    return line;
  }

  AnswerLine on(const a::Sent& answer) {
    auto lapsed = mark_asked(ctx_, party_, selected(), answer.round, at_, &answer.parts, w_);
    if (!lapsed) return Error(lapsed.error());
    const std::string to = join(answer.to);
    const std::string& round = answer.round;
    std::string line = answer.unsure ? fmt::format("{}: Anfrage an {}, Kennung {}: nicht sicher, ob sie angekommen ist",
                                                   display_, to, round)
                                     : fmt::format("{}: Anfrage gesendet an {}, Kennung {}", display_, to, round);
    if (*lapsed) line += ", die bisherige Zusage entfällt";
    return line;
  }

  AnswerLine on(const a::Accepted& answer) {
    if (auto refused = check_part_answer(answer.part)) return Error(*refused);
    auto matched = match_rounds(ctx_, answer.dates);
    if (!matched) return Error(matched.error());
    const auto by = counted(answer.by);
    const auto by_ref = counted(answer.by_ref);
    const auto chosen = selected();
    for (const CoveredPart& c : chosen) {
      w_.clear_answer(c.part);
      w_.set_asked_ref(c.part);
      if (party_state(ctx_, party_, c).asked.empty()) w_.set_asked_dates(c);
      put(c, "answer", FieldValue::text(std::string(kZusage)));
      for (std::size_t n = 0; n < matched->size() && n < 2; ++n) {
        const Date& date = (*matched)[n] == 0 ? c.first : c.second;
        if (date) put(c, n == 0 ? "accepted_first" : "accepted_second", FieldValue::date_time(*date));
      }
      if (by) put(c, "by", FieldValue::text(*by));
      if (by_ref) put(c, "by_ref", FieldValue::text(*by_ref));
    }
    if (answer.part) {
      for (const CoveredPart& c : parts_) {
        if (std::any_of(chosen.begin(), chosen.end(), [&](const CoveredPart& s) { return s.part == c.part; })) continue;
        if (value_text(ctx_.view(key(c, "round"))) != change_.round) continue;
        if (party_state(ctx_, party_, c).answer) continue;
        w_.set_asked_ref(c.part);
        put(c, "answer", FieldValue::text(std::string(kTeilOffen)));
      }
    }
    return accepted_line(answer, *matched, by);
  }

  std::string accepted_line(const a::Accepted& answer, const std::vector<int>& matched,
                            const std::optional<std::string>& by) const {
    std::string line;
    if (const RequestPart* p = block_part(*ctx_.block, answer.part))
      line = parts_.size() <= 1 ? fmt::format("{}: Zusage, {}", display_, p->label)
                                : fmt::format("{}: Teilzusage, nur {}", display_, p->label);
    else
      line = fmt::format("{}: Zusage", display_);
    const bool second_round = rounds_.second.has_value();
    if (second_round && matched.size() == 2) {
      line += ", beide Termine";
    } else if (second_round || matched.empty()) {
      const std::string& label =
          !matched.empty() && matched.front() == 1 ? ctx_.block->second_label : ctx_.block->first_label;
      for (const std::string& text : answer.dates) {
        auto parsed = time::parse_rfc3339(text);
        const std::string date = parsed ? format_termin(*parsed) : std::string();
        line += matched.empty() ? fmt::format(", für {}", date) : fmt::format(", nur {} ({})", label, date);
      }
    }
    if (by) line += fmt::format(", {}", *by);
    return line;
  }

  AnswerLine on(const a::Declined& answer) {
    if (auto refused = check_part_answer(answer.part)) return Error(*refused);
    std::vector<std::string_view> declined;
    for (const CoveredPart& c : selected()) {
      decline(c);
      declined.push_back(c.part);
    }
    std::string line = with_only(fmt::format("{}: Absage", display_), *ctx_.block, answer.part);
    const bool one_of_several = answer.part.has_value() && parts_.size() >= 2;
    if (auto label = move_up_next_choice(ctx_, party_, declined, one_of_several, w_))
      line = fmt::format("{}, {} rückt nach", line, *label);
    return line;
  }

  AnswerLine on(const a::Counter& answer) {
    if (auto refused = check_part_answer(answer.part)) return Error(*refused);
    auto when = time::parse_rfc3339(answer.at);
    if (!when) return Error(std::string(kUnreadableDate));
    const auto by = counted(answer.by);
    const auto by_ref = counted(answer.by_ref);
    for (const CoveredPart& c : selected()) {
      w_.clear_answer(c.part);
      put(c, "answer", FieldValue::text(std::string(kGegenvorschlag)));
      put(c, "counter_at", FieldValue::date_time(time::to_berlin(*when)));
      if (by) put(c, "by", FieldValue::text(*by));
      if (by_ref) put(c, "by_ref", FieldValue::text(*by_ref));
    }
    return fmt::format("{}: Gegenvorschlag {}", name_with_part(display_, ctx_.block->parts, answer.part),
                       format_termin(*when));
  }

  AnswerLine on(const a::CounterRejected& answer) {
    if (auto refused = check_part_answer(answer.part)) return Error(*refused);
    for (const CoveredPart& c : selected()) decline(c);
    return with_only(fmt::format("{}: Gegenvorschlag abgelehnt, der Termin bleibt", display_), *ctx_.block,
                     answer.part);
  }

  AnswerLine on(const a::Reopened& answer) {
    if (auto refused = check_part_answer(answer.part)) return Error(*refused);
    for (const CoveredPart& c : selected()) {
      w_.clear_answer(c.part);
      put(c, "answer", std::nullopt);
    }
    return with_only(fmt::format("{}: wieder offen", display_), *ctx_.block, answer.part);
  }

  AnswerLine on(const a::RestWithout&) {
    std::vector<std::string> labels;
    for (const CoveredPart& c : parts_) {
      if (!partly_open(ctx_, party_, c)) continue;
      put(c, "answer", FieldValue::text(std::string(kOhne)));
      labels.emplace_back(c.label);
    }
    if (labels.empty()) return Error(std::string("Es liegt keine Teilzusage vor."));
    return fmt::format("{}: {} ohne {}", display_, join(labels), party_.label);
  }

  AnswerLine on(const a::StaleChecked&) {
    w_.put(party_key(party_, "stale"), std::nullopt);
    return fmt::format("{}: Antwort zum alten Termin geprüft", display_);
  }

  AnswerLine on(const a::Phoned& answer) {
    const std::string on = trim(answer.on);
    auto day = time::parse_date(on);
    if (!day) return Error(std::string("Bitte das Datum des Gesprächs eintragen."));
    const std::string by = trim(answer.by), advisor = trim(answer.advisor), hint = trim(answer.hint);
    if (by.empty() || advisor.empty() || hint.empty())
      return Error(std::string("Bitte Datum, Berater, Gesprächspartner, Termin und Hinweis eintragen."));
    store::RequestChange accepted = change_;
    accepted.answer = a::Accepted{answer.dates, std::nullopt, by, std::nullopt};
    auto inner = apply_to_party(ctx_, party_, accepted, parts_, at_, w_);
    if (!inner) return inner;
    return fmt::format("{}, telefonisch bestätigt am {}, Berater: {}. Hinweis: {}", *inner, time::german_date(*day),
                       advisor, hint);
  }

  AnswerLine on(const a::Unclear&) { return fmt::format("{}: Antwort, Inhalt nicht erkannt", display_); }

  const RequestContext& ctx_;
  const RequestParty& party_;
  const store::RequestChange& change_;
  const std::vector<CoveredPart>& parts_;
  const time::OffsetDateTime& at_;
  PartyChanges& w_;
  std::string display_;
  std::pair<Date, Date> rounds_;
};

}  // namespace

AnswerLine apply_to_party(const RequestContext& ctx, const RequestParty& party, const store::RequestChange& change,
                          const std::vector<CoveredPart>& parts, const time::OffsetDateTime& at, PartyChanges& writer) {
  return Apply(ctx, party, change, parts, at, writer).run();
}

std::expected<bool, std::string> mark_asked(const RequestContext& ctx, const RequestParty& party,
                                            const std::vector<CoveredPart>& parts, std::string_view round,
                                            const time::OffsetDateTime& at,
                                            const std::vector<store::SentPart>* sent_parts, PartyChanges& writer) {
  if (round.empty()) return Error(std::string("Die Anfrage hat keine Kennung."));
  if (parts.empty()) return Error(std::string(kNotInRequest));
  bool lapsed = false;
  for (const CoveredPart& c : parts) {
    const PartyRequestState state = party_state(ctx, party, c);
    const auto key = [&](std::string_view suffix) { return part_key(party, c.part, suffix); };
    writer.put(key("round"), FieldValue::text(std::string(round)));
    writer.put(key("asked_at"), FieldValue::date_time(time::to_berlin(at)));
    writer.set_asked_ref(c.part);
    const store::SentPart* sent = nullptr;
    if (sent_parts) {
      auto it = std::find_if(sent_parts->begin(), sent_parts->end(),
                             [&](const store::SentPart& s) { return s.part == c.part; });
      if (it != sent_parts->end()) sent = &*it;
    }
    if (sent) {
      const auto date = [](const std::optional<std::string>& text) -> std::optional<FieldValue> {
        if (!text) return std::nullopt;
        auto parsed = time::parse_rfc3339(*text);
        if (!parsed) return std::nullopt;
        return FieldValue::date_time(*parsed);
      };
      writer.put(key("asked_first"), date(sent->first));
      writer.put(key("asked_second"), date(sent->second));
    } else {
      writer.set_asked_dates(c);
    }
    writer.put(key("counter_at"), std::nullopt);
    if (!state.accepted_in_round[0] && !state.accepted_in_round[1]) {
      lapsed = lapsed || state.answer == kZusage;
      writer.clear_answer(c.part);
      writer.put(key("answer"), std::nullopt);
    } else {
      for (int r = 0; r < 2; ++r) {
        const Date& date = r == 0 ? c.first : c.second;
        std::optional<FieldValue> kept;
        if (date && state.accepted_in_round[static_cast<std::size_t>(r)]) kept = FieldValue::date_time(*date);
        writer.put(key(r == 0 ? "accepted_first" : "accepted_second"), std::move(kept));
      }
      if (state.confirmed_elsewhere) writer.put(key("answer"), FieldValue::text(std::string(kZusage)));
    }
  }
  return lapsed;
}

std::vector<CoveredPart> answer_parts(const store::RequestChange& change, const std::vector<CoveredPart>& parts,
                                      const RequestContext& ctx, const RequestParty& party) {
  if (const auto* sent = std::get_if<a::Sent>(&change.answer)) {
    std::vector<std::string> named;
    for (const store::SentPart& s : sent->parts) named.push_back(s.part);
    return named_parts(parts, named);
  }
  return round_filtered_parts(ctx, party, change, parts);
}

std::expected<std::vector<int>, std::string> match_rounds(const RequestContext& ctx,
                                                          const std::vector<std::string>& dates) {
  const auto [first, second] = round_pair(ctx);
  std::vector<int> out;
  for (const std::string& text : dates) {
    auto date = time::parse_rfc3339(text);
    if (!date) return Error(std::string(kUnreadableDate));
    if (first && *first == *date)
      out.push_back(0);
    else if (second && *second == *date)
      out.push_back(1);
    else
      return std::vector<int>{};
  }
  return out;
}

std::optional<std::string> move_up_next_choice(const RequestContext& ctx, const RequestParty& party,
                                               const std::vector<std::string_view>& declined, bool one_part_of_several,
                                               PartyChanges& writer) {
  if (!party.next_choice || one_part_of_several) return std::nullopt;
  const NextChoice& next = *party.next_choice;
  if (domain::row_merge::evaluate_all(next.when, ctx.view) != domain::ConditionResult::Holds) return std::nullopt;
  for (const RequestContext& entry : part_entries(ctx))
    for (const CoveredPart& c : covered_parts_of(entry, party)) {
      if (std::find(declined.begin(), declined.end(), c.part) != declined.end()) continue;
      const PartyRequestState s = party_state(entry, party, c);
      if (s.confirmed_elsewhere || s.answer == kZusage || (!s.answer && s.asked_at)) return std::nullopt;
    }
  auto from = ctx.view(next.from);
  if (!from) return std::nullopt;
  if (value_text(from) == value_text(ctx.view(next.into))) return std::nullopt;
  writer.put(next.into, std::move(*from));
  writer.put(next.from, std::nullopt);
  writer.put(party.name, std::nullopt);
  return next.label;
}

std::string name_with_part(std::string_view name, const std::vector<RequestPart>& parts,
                           const std::optional<std::string>& part_id) {
  if (part_id)
    for (const RequestPart& p : parts)
      if (p.id == *part_id) return fmt::format("{}, nur {}", name, p.label);
  return std::string(name);
}

}  // namespace pelora::workflow::requests
