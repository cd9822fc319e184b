#pragma once
// Changes of a party's request state, collected before they are stored, and
// the view of the case data as it would be with pending changes.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "workflow/requests/request_context.hpp"

namespace pelora::workflow::requests {

// Field key -> the value to store, or none to clear the field. The last
// change put under a key wins.
using ChangeMap = std::map<std::string, std::optional<domain::FieldValue>, std::less<>>;

class PartyChanges {
 public:
  PartyChanges(const RequestContext& ctx, const RequestParty& party) : ctx_(ctx), party_(party) {}

  void put(std::string key, std::optional<domain::FieldValue> value) {
    changes_.insert_or_assign(std::move(key), std::move(value));
  }
  // The covered part's dates under "asked_first" and "asked_second"; an
  // absent date clears its key.
  void set_asked_dates(const CoveredPart& covered);
  // Clears the accepted dates, who answered and the counter-proposal.
  void clear_answer(std::string_view part);
  // The party's current reference (cleared when it has none) and the basis
  // of its voiding fields, as asked.
  void set_asked_ref(std::string_view part);

  const ChangeMap& changes() const { return changes_; }
  ChangeMap take() && { return std::move(changes_); }

 private:
  const RequestContext& ctx_;
  const RequestParty& party_;
  ChangeMap changes_;
};

// A view of the case data with pending values over it: the last entry for a
// key wins, a removal reads as absent, other keys read from the base.
class OverlayView {
 public:
  explicit OverlayView(domain::ValueLookup base) : base_(base) {}
  void add(std::string key, std::optional<domain::FieldValue> value) {
    entries_.emplace_back(std::move(key), std::move(value));
  }
  std::optional<domain::FieldValue> operator()(std::string_view key) const;

 private:
  domain::ValueLookup base_;
  std::vector<std::pair<std::string, std::optional<domain::FieldValue>>> entries_;
};

// The changes whose key the schema declares.
ChangeMap keep_declared(const domain::Schema& schema, ChangeMap changes);

// Every key that can hold the party's request state: twelve per cover, then
// ten of the party, whether or not the case holds a value there.
std::vector<std::string> party_state_keys(const RequestParty& party);

}  // namespace pelora::workflow::requests
