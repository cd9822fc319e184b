#pragma once
// The small tests and list steps that the request operations share: mark
// keys, which parties apply and are active, which parts a context stands for
// and their dates, pending asks, the texts of party mails and the chained
// lists of a party across the part entries of a context.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/codec/request_change.hpp"
#include "workflow/requests/party_state.hpp"

namespace pelora::workflow::requests {

// Keys of a party's change marks: S.moved, S.taken, S.corrected, S.counter_cleared.
std::string moved_key(const RequestParty& party);
std::string taken_key(const RequestParty& party);
std::string corrected_key(const RequestParty& party);
std::string counter_cleared_key(const RequestParty& party);
// Whether the key is the party's moved, dropped or corrected mark.
bool is_mark_key(const RequestParty& party, const std::optional<std::string_view>& key);

bool party_applies(const RequestParty& party, domain::ValueLookup view);
const RequestMail* first_mail(const RequestParty& party, domain::ValueLookup view);
// The `reselect` text when it holds, else the `then` of `next_choice` when it holds.
std::optional<std::string> next_step_text(const RequestParty& party, domain::ValueLookup view);

// The party was asked for one of the part's round dates.
bool asked_for_round_date(const PartyRequestState& state);

Date part_date_in_round(const RequestContext& ctx, std::string_view part_id, Round round);
// Unfocused, booked in its office's own calendar, applying and covering a part.
bool confirmable_party(const RequestContext& ctx, const RequestParty& party);
bool partly_open(const RequestContext& ctx, const RequestParty& party, const CoveredPart& covered);

struct PendingAsk {
  time::OffsetDateTime at;
  std::optional<std::string> ref;
  bool operator==(const PendingAsk&) const = default;
};
// Asked, not answered and not stale: when, and to which reference.
std::optional<PendingAsk> pending_ask(const RequestContext& ctx, const RequestParty& party, const CoveredPart& covered);

// The line of a party mail for a part: `elsewhere` when the party does not
// cover it, `left` when it declined it (or left it open, or asked for none),
// else `taken`; the first line that holds.
std::optional<std::string> mail_part_text(const RequestContext& ctx, const RequestParty& party,
                                          const std::vector<CoveredPart>& covered, const PartyMailPart& mail);

// Whether an answer being applied concerns the covered part: the part it
// names, else the same recorded round (or none on both sides); otherwise
// only asking, "the rest without" and a stale check do.
bool answer_round_filter(const RequestContext& ctx, const RequestParty& party, const store::RequestChange& change,
                         const CoveredPart& covered);

// The texts of the first list that the second does not hold.
std::vector<std::string> remove_listed(const std::vector<std::string>& texts, const std::vector<std::string>& listed);

// Party selections.
std::vector<const RequestParty*> active_parties(const std::vector<RequestParty>& parties, const RequestContext& ctx);
std::vector<const RequestParty*> unconfirmed_parties(const std::vector<RequestParty>& parties,
                                                     const RequestContext& ctx, domain::ValueLookup view);
std::vector<std::string> confirm_keys(const std::vector<RequestParty>& parties, const RequestContext& ctx);

// Part selections of a context.
std::vector<std::string_view> apart_part_ids(const RequestContext& ctx);
std::vector<std::string_view> scope_part_ids(const RequestContext& ctx);
using PartDate = std::pair<std::string_view, time::OffsetDateTime>;
std::vector<PartDate> part_dates(const RequestContext& ctx, Round round);
std::vector<PartDate> listed_part_dates(const RequestContext& ctx, Round round);
std::vector<time::OffsetDateTime> part_round_dates(const RequestContext& ctx, std::string_view part_id);

// Selections over a party's covered parts.
std::vector<CoveredPart> partly_open_parts(const RequestContext& ctx, const RequestParty& party,
                                           const std::vector<CoveredPart>& covered);
std::vector<CoveredPart> named_parts(const std::vector<CoveredPart>& covered, const std::vector<std::string>& named);
std::vector<CoveredPart> round_filtered_parts(const RequestContext& ctx, const RequestParty& party,
                                              const store::RequestChange& change,
                                              const std::vector<CoveredPart>& covered);
std::vector<PendingAsk> pending_asks(const RequestContext& ctx, const RequestParty& party,
                                     const std::vector<CoveredPart>& covered);

// A part to request, its dates as RFC 3339 texts.
struct RequestedPart {
  std::string part;
  std::optional<std::string> first;
  std::optional<std::string> second;
  bool operator==(const RequestedPart&) const = default;
};
std::vector<RequestedPart> requested_parts(const std::vector<CoveredPart>& covered,
                                           const std::function<bool(const CoveredPart&)>& selection);

// Chained over the part entries of the context.
std::vector<std::string> party_part_ids(const RequestContext& ctx, const RequestParty& party);
std::vector<std::pair<std::string, PartyRequestState>> states_by_round(const RequestContext& ctx,
                                                                       const RequestParty& party,
                                                                       const std::optional<std::string>& round);

std::vector<std::string> mail_part_texts(const RequestContext& ctx, const RequestParty& party,
                                         const std::vector<CoveredPart>& covered,
                                         const std::vector<PartyMailPart>& mails);
std::vector<std::string> holding_texts(const std::vector<MailLine>& lines, domain::ValueLookup view);
std::vector<PartyRequestState> agreeing_states(const std::vector<PartyRequestState>& states);
std::vector<time::OffsetDateTime> present_dates(const Date& first, const Date& second);
// The ids of the stored rows that the available list holds.
std::vector<std::string> kept_taken(const domain::FieldValue::Rows& stored, const std::vector<std::string>& available);

struct RoundLines {
  std::string label;
  std::vector<std::string> texts;
  bool operator==(const RoundLines&) const = default;
};
// Per round with a date: its label and the line of each part to mention.
std::vector<RoundLines> round_line_texts(const RequestContext& ctx, const RequestParty& party,
                                         const std::vector<RequestedPart>& requested);

}  // namespace pelora::workflow::requests
