#pragma once
// Declared conditions on case fields and their three-valued evaluation.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/cases/case.hpp"
#include "support/json/value.hpp"

namespace pelora::domain {

enum class ConditionResult : std::uint8_t { Holds = 0, Fails = 1, Undecided = 2 };

// One condition on one field. At most one own test is meant to be set; `or`
// lists alternatives that also make the condition hold.
struct Applicability {
  std::string field;
  std::vector<json::Value> one_of;
  std::vector<json::Value> not_one_of;
  std::optional<bool> filled;
  std::optional<std::string> after;
  std::vector<Applicability> or_;  // JSON key `or`

  // Which own test the condition states.
  enum class TestKind : std::uint8_t { OneOf = 0, NotOneOf = 1, Filled = 2, After = 3, Contradictory = 255 };
  TestKind stated_test() const;

  // The condition's own test, ignoring `or`.
  ConditionResult test(ValueLookup lookup) const;
  // The own test together with the `or` alternatives (their own tests only).
  ConditionResult evaluate(ValueLookup lookup) const;

  bool operator==(const Applicability&) const = default;
};

using Conditions = std::vector<Applicability>;

namespace row_merge {
// A list of conditions taken together: fails over undecided over holds; an
// empty list holds.
ConditionResult evaluate_all(const Conditions& conditions, ValueLookup lookup);
// The condition to blame when a list does not hold; none for an empty list.
const Applicability* blocking_condition(const Conditions& conditions, ValueLookup lookup);
}  // namespace row_merge

}  // namespace pelora::domain
