#pragma once
// A tenant's process definition: the case fields, steps, task rules,
// documents, choices, case lists, monthly closes, party requests, deadlines
// and notifications of one kind of process, held as one immutable value.

#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "domain/schema/field_decl.hpp"
#include "domain/schema/schema.hpp"
#include "support/json/error.hpp"
#include "workflow/definition/case_list.hpp"
#include "workflow/definition/definition_error.hpp"
#include "workflow/definition/request_block.hpp"
#include "workflow/definition/step.hpp"
#include "workflow/definition/task_rule.hpp"

namespace pelora::workflow {

inline constexpr std::string_view kMainProcess = "sterbefall";

struct Choice {
  std::string id;
  std::string label;
  std::string summary;
  std::vector<std::string> steps;
  bool operator==(const Choice&) const = default;
};

struct Document {
  std::string id;
  std::string name;
  std::string template_;  // JSON key `template`
  std::vector<Condition> created_when;
  Conditions applies_when;
  std::vector<std::string> fields;

  domain::ConditionResult applies(domain::ValueLookup lookup) const;
  bool operator==(const Document&) const = default;
};

struct CaseBadge {
  std::string text;
  Conditions when;
  bool operator==(const CaseBadge&) const = default;
};

// The field and value that mean the coroner inspects on site.
struct CoronerOnSite {
  std::string field;
  std::string value;
  bool operator==(const CoronerOnSite&) const = default;
};

struct CoolingStatusRules {
  std::optional<std::string> coffining_step;
  std::vector<Condition> ready_when;
  std::vector<Condition> seized_when;
  std::vector<Condition> urgent_when;
  bool operator==(const CoolingStatusRules&) const = default;
};

// What sets a notification off: a step done, a field set, or a lead before
// dates. Alternatives in the order of the words.
struct NotifyOn : std::variant<std::string, std::string, NotifyBefore> {
  using variant::variant;
  enum class Kind : std::uint8_t { StepDone = 0, FieldSet, Before };
  Kind kind() const { return static_cast<Kind>(index()); }
};

struct NotifyRule {
  std::string id;
  std::string text;
  NotifyOn on;
  std::vector<std::string> to;
  Conditions when;
  bool operator==(const NotifyRule&) const = default;
};

struct Definition {
  std::string id;
  std::uint32_t version = 0;
  std::string name;
  std::string process{kMainProcess};
  std::vector<std::string> whats_new;
  std::vector<domain::FieldDecl> fields;
  std::vector<Choice> choices;
  std::vector<Document> documents;
  std::vector<std::string> case_head;
  std::vector<CaseBadge> case_badges;
  std::optional<CoronerOnSite> coroner_on_site;
  std::optional<RequestBlock> requests;
  std::vector<Deadline> deadlines;
  std::vector<TaskRule> tasks;
  std::vector<NotifyRule> notify;
  std::optional<CoolingStatusRules> cooling_status;
  std::vector<CaseList> lists;
  std::vector<MonthlyClose> closes;
  std::vector<Step> steps;

  // The device's reading: keys that no record declares are skipped.
  static std::expected<Definition, DefinitionError> from_json(std::string_view text);
  // The server's reading: the first key that no record declares fails the
  // whole document with "unknown field `<key>`" at that key.
  static std::expected<Definition, json::Error> deserialize(std::string_view text);
  // The written form, as text (keys in declaration order) and as a value
  // (object keys in byte order).
  std::string to_json_text() const;
  json::Value to_json_value() const;

  // `tasks`, or when there are none the rules made from `deadlines`.
  std::vector<TaskRule> task_rules() const;
  // The first rule whose id is the task key's part before its first ':'.
  static const TaskRule* task_rule(const std::vector<TaskRule>& rules, std::string_view task_key);
  const Step* step(std::string_view id) const;
  domain::Schema field_schema() const;
  // `coroner_on_site`, else ("cremation.coroner_where", "krematorium") when
  // that field is declared, else none.
  std::optional<std::pair<std::string, std::string>> coroner_pair() const;
  // Choice fields with options of their own that nothing else in the
  // definition names, ascending.
  std::set<std::string> unreferenced_choice_fields() const;

  // The definition a running case of this version sees while `active` is a
  // newer version of the same definition: this version's rules with the
  // active version's presentation.
  Definition with_active_version(const Definition& active) const;

  bool operator==(const Definition&) const = default;
};

const json::Record& json_record(json::Type<Choice>);
const json::Record& json_record(json::Type<Document>);
const json::Record& json_record(json::Type<CaseBadge>);
const json::Record& json_record(json::Type<CoronerOnSite>);
const json::Record& json_record(json::Type<CoolingStatusRules>);
const json::Tagged& json_tagged(json::Type<NotifyOn>);
const json::Record& json_record(json::Type<NotifyRule>);
const json::Record& json_record(json::Type<Definition>);

}  // namespace pelora::workflow
