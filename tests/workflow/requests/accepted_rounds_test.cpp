#include "workflow/requests/accepted_rounds.hpp"

#include <gtest/gtest.h>

#include "support/time/iso_text.hpp"

namespace pelora::workflow::requests {
namespace {

time::OffsetDateTime at(const char* text) {
  return *time::parse_rfc3339(text);
}

TEST(AcceptedRounds, DatesAcceptedInEitherRoundAsTheSameInstant) {
  const auto first = at("2026-03-02T10:00:00+01:00");
  const auto second = at("2026-03-03T14:00:00+01:00");
  using P = std::pair<bool, bool>;
  EXPECT_EQ(accepted_rounds(false, std::nullopt, std::nullopt, {first}, true), P(false, false));
  EXPECT_EQ(accepted_rounds(true, first, second, {first, second}, false), P(false, false));
  // The second round's date accepted, written in UTC.
  EXPECT_EQ(accepted_rounds(false, first, second, {at("2026-03-03T13:00:00Z")}, false), P(false, true));
  // The first round's date accepted as the second answer.
  EXPECT_EQ(accepted_rounds(false, first, second, {second, first}, false), P(true, true));
  EXPECT_EQ(accepted_rounds(false, first, second, {}, true), P(true, false));
  EXPECT_EQ(accepted_rounds(false, std::nullopt, second, {}, true), P(false, false));
}

}  // namespace
}  // namespace pelora::workflow::requests
