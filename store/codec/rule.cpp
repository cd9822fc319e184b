#include "store/codec/rule.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

namespace rules {
const json::Record& json_record(json::Type<StepCompleted>) {
  static constexpr json::Field fields[] = {json::field<&StepCompleted::step>("step")};
  static constexpr json::Record record{"Rule::StepCompleted", fields, true};
  return record;
}
}  // namespace rules

namespace {
constexpr std::string_view kWords[] = {"case_created", "step_completed"};
constexpr auto kVariants = json::variants<Rule>(kWords);
constexpr json::Tagged kRule{"Rule", json::Tagging::internal, "at", {}, kWords, kVariants};
}  // namespace

const json::Tagged& json_tagged(json::Type<Rule>) {
  return kRule;
}

std::expected<Rule, json::Error> read_rule(std::string_view text) {
  return json::from_text<Rule>(text);
}

std::optional<Rule> layout_rule(const std::optional<std::string>& rule_json) {
  if (!rule_json) return std::nullopt;
  auto rule = read_rule(*rule_json);
  if (!rule) return std::nullopt;
  return std::move(*rule);
}

}  // namespace pelora::store
