#pragma once
// One answer of a party (asked, sent, accepted, declined, a counter-proposal
// and so on) turned into the changes of the party's request state and one
// German line for the case history. Nothing is stored here: the changes go
// into the caller's change set, which drops them after an error.
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/codec/request_change.hpp"
#include "workflow/requests/party_changes.hpp"

namespace pelora::workflow::requests {

// The history line, or the German message why the answer cannot be applied.
using AnswerLine = std::expected<std::string, std::string>;

AnswerLine apply_to_party(const RequestContext& ctx, const RequestParty& party, const store::RequestChange& change,
                          const std::vector<CoveredPart>& parts, const time::OffsetDateTime& at, PartyChanges& writer);

// Marks the parts as asked in a new round; yes when an earlier acceptance lapses.
std::expected<bool, std::string> mark_asked(const RequestContext& ctx, const RequestParty& party,
                                            const std::vector<CoveredPart>& parts, std::string_view round,
                                            const time::OffsetDateTime& at,
                                            const std::vector<store::SentPart>* sent_parts, PartyChanges& writer);

// The parts the answer concerns: those a sent request names, else those
// `answer_round_filter` keeps.
std::vector<CoveredPart> answer_parts(const store::RequestChange& change, const std::vector<CoveredPart>& parts,
                                      const RequestContext& ctx, const RequestParty& party);

// The round (0 first, 1 second) of each accepted date; empty as soon as one
// matches neither round's date.
std::expected<std::vector<int>, std::string> match_rounds(const RequestContext& ctx,
                                                          const std::vector<std::string>& dates);

// After a decline: the party's next candidate moves into the current choice.
// Its label, or none when nothing moved.
std::optional<std::string> move_up_next_choice(const RequestContext& ctx, const RequestParty& party,
                                               const std::vector<std::string_view>& declined, bool one_part_of_several,
                                               PartyChanges& writer);

// "name, nur Label" when the id names a part of the block, else the name.
std::string name_with_part(std::string_view name, const std::vector<RequestPart>& parts,
                           const std::optional<std::string>& part_id);

}  // namespace pelora::workflow::requests
