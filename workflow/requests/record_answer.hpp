#pragma once
// Recording an answer of a party: its kind checked against how it arrived,
// the part of the request it is about chosen, the answer applied, and an
// answer to an outdated round or date recognised and only marked.
#include <expected>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/codec/request_change.hpp"
#include "workflow/requests/party_changes.hpp"

namespace pelora::workflow::requests {

struct AnswerOutcome {
  std::string line;
  // The next choice moved up: its `into` key and the party's `name` key,
  // whose location name the store fills in.
  std::optional<std::pair<std::string, std::string>> moved;
  ChangeMap changes;  // declared keys only
  bool stale = false;
  bool operator==(const AnswerOutcome&) const = default;
};

std::expected<AnswerOutcome, std::string> apply_answer(const RequestContext& ctx, const store::RequestChange& change);

// An answer to another round than the party's, from a party whose e-mail
// request went stale, or accepting a date the party was not asked for.
std::expected<bool, std::string> is_stale_answer(const RequestContext& ctx, const RequestParty& party,
                                                 const store::RequestChange& change,
                                                 const std::vector<CoveredPart>& parts);

// Some part has a date in one of the rounds (0 first, 1 second).
bool any_round_date(const std::vector<CoveredPart>& parts, const std::vector<int>& rounds);

}  // namespace pelora::workflow::requests
