#pragma once
// The steps of a process definition and the step conditions that steps, task
// rules, documents and the cooling status carry.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "domain/cases/condition.hpp"
#include "domain/schema/schema.hpp"
#include "support/json/fwd.hpp"
#include "workflow/definition/read_as.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::workflow {

using domain::Applicability;
using domain::Conditions;

enum class StepKind : std::uint8_t { HumanTask = 0, Milestone };
enum class AutomationLevel : std::uint8_t { Automatic = 0, PrepareAndConfirm, HumanRequired };
enum class DepKind : std::uint8_t { Hard = 0, Soft, Trigger, Deadline };
enum class CopyPart : std::uint8_t { First = 0, Last };

// The one-key forms of a step condition: {"step_completed": "id"}, ...,
// "never" or {"never": null}. The alternatives stand in the order of the
// words; the four with content hold a step id, a field key or a task text.
struct Never {
  bool operator==(const Never&) const = default;
};
struct ConditionKey : std::variant<std::string, std::string, Never, std::string, std::string> {
  using variant::variant;
  enum class Kind : std::uint8_t { StepCompleted = 0, FieldPresent, Never, StepFinished, Task };

  static ConditionKey make(Kind kind, std::string text = {});
  Kind kind() const { return static_cast<Kind>(index()); }
  // The step id, field key or task text; empty for never.
  const std::string& text() const;
};

struct Condition;
struct AnyOf {
  std::vector<Condition> any_of;
  bool operator==(const AnyOf&) const = default;
};

// A step condition: a one-key form, a field condition or a group of which
// any may hold. Read by trying the three forms in this order.
struct Condition : std::variant<ConditionKey, Applicability, AnyOf> {
  using variant::variant;
  enum class Form : std::uint8_t { Key = 0, Field, AnyOf };
  const ConditionKey* key() const { return std::get_if<ConditionKey>(this); }
  const Applicability* field_condition() const { return std::get_if<Applicability>(this); }
  const AnyOf* any() const { return std::get_if<AnyOf>(this); }
  // The conditions a condition is made of: the entries of a group, else itself.
  std::vector<const Condition*> leaves() const;
};

struct LeadTime {
  std::vector<std::string> from;
  std::int32_t days = 0;
  bool operator==(const LeadTime&) const = default;
};

struct Dependency {
  DepKind kind = DepKind::Hard;
  std::vector<Condition> all_of;
  std::optional<LeadTime> by;
  Conditions when;
  bool operator==(const Dependency&) const = default;
};

struct CopyField {
  std::string from;
  std::string to;
  std::optional<CopyPart> part;
  bool operator==(const CopyField&) const = default;
};

struct CopyButton {
  std::string label;
  std::vector<CopyField> fields;
  bool operator==(const CopyButton&) const = default;
};

struct FamilyStep {
  std::string label;
  bool operator==(const FamilyStep&) const = default;
};

struct StepField {
  std::string path;
  bool required = false;
  bool required_to_save = false;
  Conditions required_when;
  bool required_to_continue = false;
  Conditions required_to_continue_when;
  std::optional<std::string> page;
  bool read_only = false;
  bool hide_place_note = false;
  bool take_suggestion = false;
  std::optional<std::string> group;
  bool family_fill = false;

  // Yes when `required_when` is empty or holds; fails and undecided give no.
  bool required_when_holds(domain::ValueLookup lookup) const;
  // A copy of the entry of `list` with this field's path, carrying this
  // field's page and family fill; none when `list` has no such entry.
  std::optional<StepField> overlay(const std::vector<StepField>& list) const;
  bool operator==(const StepField&) const = default;
};

// A step as the definition holds it.
struct Step {
  std::string id;
  std::string name;
  StepKind kind = StepKind::HumanTask;
  AutomationLevel automation = AutomationLevel::HumanRequired;
  std::vector<Dependency> depends_on;
  Conditions applies_when;
  std::optional<std::string> lock;
  std::optional<std::string> lock_button;
  bool lock_seized = false;
  std::optional<std::string> assignee_from;
  std::vector<CopyButton> copy_buttons;
  std::optional<std::string> finish_label;
  std::map<std::string, std::string> page_short_names;
  std::optional<FamilyStep> family;
  std::vector<StepField> fields;

  domain::ConditionResult applies(domain::ValueLookup lookup) const;
  // The path of the next field from `cursor` on that the step requires and
  // the case still misses (required, `required_when` holding, visible, not
  // filled); the cursor moves past every field looked at.
  std::optional<std::string> next_missing_field(std::size_t& cursor, domain::ValueLookup lookup,
                                                const domain::Schema& schema) const;
  // Every missing field's path, in the order of the fields.
  std::vector<std::string> missing_fields(domain::ValueLookup lookup, const domain::Schema& schema) const;
  // The texts of the fields a person enters at this step (read-only fields
  // left out), each once, in the order of the fields.
  std::vector<std::string> field_texts(const domain::Schema& schema, domain::ValueLookup lookup) const;
  bool operator==(const Step&) const = default;
};

// A step as it is read: `ready_when` is the short form of one hard
// dependency and gives way to a `depends_on` that is given, also empty.
struct StepIn {
  Step step;
  std::vector<Condition> ready_when;
  std::optional<std::vector<Dependency>> depends_on;
};

Step to_step(StepIn&& in);
// The written form of a step (its held keys).
const json::Record& step_record();

const json::Words& json_words(json::Type<StepKind>);
const json::Words& json_words(json::Type<AutomationLevel>);
const json::Words& json_words(json::Type<DepKind>);
const json::Words& json_words(json::Type<CopyPart>);
const json::Tagged& json_tagged(json::Type<ConditionKey>);
const json::Tagged& json_tagged(json::Type<Condition>);
const json::Record& json_record(json::Type<AnyOf>);
const json::Record& json_record(json::Type<LeadTime>);
const json::Record& json_record(json::Type<Dependency>);
const json::Record& json_record(json::Type<CopyField>);
const json::Record& json_record(json::Type<CopyButton>);
const json::Record& json_record(json::Type<FamilyStep>);
const json::Record& json_record(json::Type<StepField>);
const json::Record& json_record(json::Type<StepIn>);

}  // namespace pelora::workflow

namespace pelora::json {
template <>
struct Codec<workflow::Step>
    : workflow::ReadAsCodec<workflow::StepIn, workflow::Step, &workflow::to_step, &workflow::step_record> {};
}  // namespace pelora::json
