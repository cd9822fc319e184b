#pragma once
// When a document layout is offered for a case: as soon as the case is
// created, or once a given step of its process is completed. The text comes
// from the server with the layout (layouts.rule_json).
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::store {

namespace rules {
struct CaseCreated {
  bool operator==(const CaseCreated&) const = default;
};
struct StepCompleted {
  std::string step;
  bool operator==(const StepCompleted&) const = default;
};
}  // namespace rules

struct Rule : std::variant<rules::CaseCreated, rules::StepCompleted> {
  using variant::variant;
  using CaseCreated = rules::CaseCreated;
  using StepCompleted = rules::StepCompleted;
};

const json::Tagged& json_tagged(json::Type<Rule>);

std::expected<Rule, json::Error> read_rule(std::string_view text);
// The rule of an offered layout: a missing text and one that does not read
// are alike, the layout then has no rule.
std::optional<Rule> layout_rule(const std::optional<std::string>& rule_json);

}  // namespace pelora::store
