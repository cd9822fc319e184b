#include "workflow/requests/accepted_rounds.hpp"

#include <algorithm>

namespace pelora::workflow::requests {

std::pair<bool, bool> accepted_rounds(bool stale, const std::optional<time::OffsetDateTime>& first,
                                      const std::optional<time::OffsetDateTime>& second,
                                      const std::vector<time::OffsetDateTime>& accepted, bool confirmed_unasked) {
  if (stale) return {false, false};
  auto round = [&](const std::optional<time::OffsetDateTime>& date, bool first_round) {
    if (!date) return false;
    if (std::find(accepted.begin(), accepted.end(), *date) != accepted.end()) return true;
    return confirmed_unasked && first_round;
  };
  return {round(first, true), round(second, false)};
}

}  // namespace pelora::workflow::requests
