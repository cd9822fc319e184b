#pragma once
// The verdict on a party's request for one part (not asked, asked, accepted,
// declined, a new round needed, ...), the rows the views show per party, the
// parts still to request, and the German status texts.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "workflow/requests/request_steps.hpp"

namespace pelora::workflow::requests {

namespace status {
struct NoRequestNeeded {
  bool operator==(const NoRequestNeeded&) const = default;
};
struct NotAsked {
  bool operator==(const NotAsked&) const = default;
};
struct Asked {
  time::OffsetDateTime asked_at;
  bool operator==(const Asked&) const = default;
};
struct DateChanged {
  bool operator==(const DateChanged&) const = default;
};
struct Changed {
  bool operator==(const Changed&) const = default;
};
struct Declined {
  bool operator==(const Declined&) const = default;
};
struct Unclear {
  bool operator==(const Unclear&) const = default;
};
struct DeclinedNextOpen {
  bool operator==(const DeclinedNextOpen&) const = default;
};
struct Idle {
  std::string text;
  bool operator==(const Idle&) const = default;
};
struct CorrectionDue {
  bool operator==(const CorrectionDue&) const = default;
};
struct NewRoundNeeded {
  bool first = false;
  bool second = false;
  bool operator==(const NewRoundNeeded&) const = default;
};
struct CounterProposal {
  time::OffsetDateTime counter_at;
  bool operator==(const CounterProposal&) const = default;
};
struct NoCommonDate {
  bool first = false;
  bool second = false;
  bool operator==(const NoCommonDate&) const = default;
};
struct DeclinedReplan {
  bool operator==(const DeclinedReplan&) const = default;
};
struct Without {
  bool operator==(const Without&) const = default;
};
struct Reserved {
  bool fixed = false;
  bool operator==(const Reserved&) const = default;
};
struct Accepted {
  bool first = false;
  bool second = false;
  bool fixed = false;
  bool operator==(const Accepted&) const = default;
};
}  // namespace status

using PartyStatus =
    std::variant<status::NoRequestNeeded, status::NotAsked, status::Asked, status::DateChanged, status::Changed,
                 status::Declined, status::Unclear, status::DeclinedNextOpen, status::Idle, status::CorrectionDue,
                 status::NewRoundNeeded, status::CounterProposal, status::NoCommonDate, status::DeclinedReplan,
                 status::Without, status::Reserved, status::Accepted>;

// Whether the party accepted the first and the second round date.
using Acceptance = std::pair<bool, bool>;

PartyStatus party_status(const RequestContext& ctx, const RequestParty& party, const CoveredPart& covered,
                         Acceptance acceptance, bool no_common_date);
Acceptance party_acceptance(const RequestContext& ctx, const RequestParty& party);
bool party_accepted_first(const RequestContext& ctx, const RequestParty& party);
// One active party accepted only the first date and another only the second.
bool no_common_date(const RequestContext& ctx);

struct PartyRow {
  std::string part;  // "joint" for a row of the whole party
  std::string label;
  std::optional<std::string> round;
  PartyStatus status;
  bool operator==(const PartyRow&) const = default;
};

inline constexpr std::string_view kJointRow = "joint";

// The rows of one part entry; equal rows fold into one joint row.
std::vector<PartyRow> status_rows(const RequestContext& ctx, const RequestParty& party);
// The rows under every part entry, then idle rows, or one row that nothing is needed.
std::vector<PartyRow> party_rows(const RequestContext& ctx, const RequestParty& party);

// The covered parts whose status asks for a request (with `again` also
// declined ones, and asked ones while the party's answer is unclear).
std::vector<RequestedPart> parts_to_request(const RequestContext& ctx, const RequestParty& party, bool again);
std::optional<RequestContext> entry_to_request(const RequestContext& ctx, const RequestParty& party, bool again);
bool has_parts_to_request(const RequestContext& ctx, const RequestParty& party, bool again);
// Whether the party would be asked again with the key holding the text;
// none when it would have no part to be asked for.
std::optional<bool> would_request_with(const RequestContext& ctx, const RequestParty& party, const std::string& key,
                                       const std::string& text);

// "Noch nicht angefragt", "Zugesagt, Termin fix", "Ohne Friedhof", ...
std::string status_text(const PartyStatus& status, const RequestParty& party);
// Per applying party: its id and "label: status text" per row.
std::vector<std::pair<std::string, std::vector<std::string>>> party_status_lines(
    const std::vector<RequestParty>& parties, const RequestContext& ctx);
std::map<std::string, std::vector<std::string>, std::less<>> status_texts_by_party(const RequestContext& ctx);

}  // namespace pelora::workflow::requests
