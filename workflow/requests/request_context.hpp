#pragma once
// The frame of every request operation: the definition's request block over
// one case, which parts it stands for (the joint request, or the own request
// of a part handled apart), the dates of each round and the fixed date.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/schema/schema.hpp"
#include "workflow/definition/request_block.hpp"

namespace pelora::workflow::requests {

using Date = std::optional<time::OffsetDateTime>;

enum class Round : std::uint8_t { First = 0, Second = 1 };

struct RequestContext {
  const RequestBlock* block = nullptr;
  const domain::Schema* schema = nullptr;
  domain::ValueLookup view;
  // Parties booked in their office's own calendar rather than asked.
  const std::set<std::string, std::less<>>* own_calendar = nullptr;
  // None: the joint request; a part id: that part's own request.
  std::optional<std::string_view> focus;

  RequestContext with_focus(std::optional<std::string_view> f) const {
    RequestContext c = *this;
    c.focus = f;
    return c;
  }
};

// A part whose `apart` flag field holds yes (the text "true" does not count).
bool switched_on(const RequestContext& ctx, const RequestPart& part);
// Unfocused: every part not switched on apart; focused: the focused part.
bool in_scope(const RequestContext& ctx, const RequestPart& part);

// The part's date-time in a round: the second-round field of a part switched
// on apart, else the first listed field that is shown and holds a date-time,
// else the follow-on field when its conditions hold.
Date part_round_date(const RequestContext& ctx, const RequestPart& part, Round round);
// The same without the follow-on field.
Date listed_round_date(const RequestContext& ctx, const RequestPart& part, Round round);
// The first date of a part in scope, in the order of the parts.
Date context_round_date(const RequestContext& ctx, Round round);
std::pair<Date, Date> round_pair(const RequestContext& ctx);
// The first-round date of the part with that id, in or out of scope.
Date first_round_date_of(const RequestContext& ctx, std::string_view part_id);
// The latest first-round date over every part; of equal ones the later part.
Date latest_first_round_date(const RequestContext& ctx);

// The field of the fixed date: the focused part's own, else the block's.
const std::string& fixed_key(const RequestContext& ctx);
// The round whose date the fixed date is, the first winning a tie.
std::optional<Round> fixed_round(const RequestContext& ctx);

const RequestParty* party(const RequestBlock& block, std::string_view id);

// The unfocused context, then one focused on each part switched on apart.
std::vector<RequestContext> part_entries(const RequestContext& ctx);
// The part entry focused on the id, else the unfocused one.
RequestContext focus_part(const RequestContext& ctx, std::optional<std::string_view> part_id);

// One part a party is asked for, with its dates; at least one is present.
struct CoveredPart {
  Date first;
  Date second;
  std::string_view part;
  std::string_view label;
  bool operator==(const CoveredPart&) const = default;
};

// The parts the party covers under the context, in the order of its covers:
// those whose conditions hold, whose `same_place` fields agree, that belong
// to the context and that have a date.
std::vector<CoveredPart> covered_parts_of(const RequestContext& ctx, const RequestParty& party);

}  // namespace pelora::workflow::requests
