#pragma once
// Which round dates of a request part a party has accepted.
#include <optional>
#include <utility>
#include <vector>

#include "support/time/date_time.hpp"

namespace pelora::workflow::requests {

// For the first and the second round: whether the party accepted that
// round's date. Nothing is accepted once the party's request went stale; a
// round date counts as accepted when it is the same instant as one of the
// accepted dates (in either round); a party confirmed without being asked
// accepts the first round's date.
std::pair<bool, bool> accepted_rounds(bool stale, const std::optional<time::OffsetDateTime>& first,
                                      const std::optional<time::OffsetDateTime>& second,
                                      const std::vector<time::OffsetDateTime>& accepted, bool confirmed_unasked);

}  // namespace pelora::workflow::requests
