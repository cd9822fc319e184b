#pragma once
// A party's request state as it lives in the case data: under keys made of
// the party's `state` prefix, a part id and a suffix (S.P.answer), or the
// prefix and a suffix (S.stale). The readers here only read.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workflow/requests/request_context.hpp"

namespace pelora::workflow::requests {

// The key S.P.suffix of a party's part, and S.suffix of the party.
std::string part_key(const RequestParty& party, std::string_view part, std::string_view suffix);
std::string party_key(const RequestParty& party, std::string_view suffix);

inline constexpr std::string_view kZusage = "zusage";
inline constexpr std::string_view kAbsage = "absage";
inline constexpr std::string_view kTeilOffen = "teil_offen";
inline constexpr std::string_view kOhne = "ohne";
inline constexpr std::string_view kGegenvorschlag = "gegenvorschlag";

// A text or reference with at least one character, "true" or "false" for a
// yes/no value, nothing for any other value.
std::optional<std::string> value_text(const std::optional<domain::FieldValue>& value);

struct PartyRequestState {
  std::vector<time::OffsetDateTime> accepted;
  std::vector<time::OffsetDateTime> asked;
  std::optional<std::string> answer;
  std::array<Date, 2> dates;
  Date asked_at;
  Date counter_at;
  std::array<bool, 2> accepted_in_round{};
  // The party's agreement stands in its `confirmed` field and it was never asked.
  bool confirmed_elsewhere = false;
  // The party was asked at another reference, or on another basis, than now.
  bool stale = false;
  bool operator==(const PartyRequestState&) const = default;
};

PartyRequestState party_state(const RequestContext& ctx, const RequestParty& party, const CoveredPart& covered);

// The first of the party's `places` that is shown and has a text, else its `name`.
std::optional<std::string> party_reference(const RequestContext& ctx, const RequestParty& party);
// The texts of the party's `voids_on` fields (empty where not shown or
// empty), joined by "|".
std::string voids_basis(const RequestContext& ctx, const RequestParty& party);

// The "by" and "by_ref" texts of the first covered part that has one.
std::optional<std::string> covered_by(const RequestParty& party, const RequestContext& ctx);
std::optional<std::string> covered_by_ref(const RequestParty& party, const RequestContext& ctx);
// Some covered part has no "round" reference.
bool round_missing(const RequestParty& party, const RequestContext& ctx);
// `covered_by` (`covered_by_ref`) under the context, else under each part entry.
std::optional<std::string> party_by(const RequestContext& ctx, const RequestParty& party);
std::optional<std::string> party_by_ref(const RequestContext& ctx, const RequestParty& party);

// The party whose S.taken key is the given key.
const RequestParty* party_by_taken_key(const RequestBlock& block, std::string_view key);
std::optional<std::string> party_stale_mark(const RequestContext& ctx, const RequestParty& party);
std::optional<std::string> party_unclear_mark(const RequestContext& ctx, const RequestParty& party);
bool party_was_asked(const RequestContext& ctx, const RequestParty& party);
// Under some part entry, another covered part of the party is agreed.
bool other_part_agreed(const RequestContext& ctx, const RequestParty& party, std::string_view part_id);
// The party declined (or left open) this part and agreed to another.
bool declined_here_agreed_elsewhere(const RequestContext& ctx, const RequestParty& party, std::string_view part_id);

}  // namespace pelora::workflow::requests
