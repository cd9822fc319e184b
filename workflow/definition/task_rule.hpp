#pragma once
// Task rules: which task a case gets, when it applies, what it waits for,
// when it falls due and is done, and where its message goes. Deadlines are
// the short form of rules; the lead of a notification is read here too.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "workflow/definition/step.hpp"

namespace pelora::workflow {

struct Due {
  std::vector<std::string> from;
  std::int32_t hours = 0;
  bool skip_sundays = false;
  std::optional<std::uint32_t> workdays;
  bool before = false;
  bool operator==(const Due&) const = default;
};

struct Reask {
  std::vector<std::string> on;
  std::vector<std::string> asked;
  std::vector<std::string> clears;
  std::optional<std::string> party;
  bool operator==(const Reask&) const = default;
};

// A task rule as the definition holds it.
struct TaskRule {
  std::string id;
  std::optional<std::string> type;
  std::string title;
  Conditions when;
  std::vector<Dependency> depends_on;
  std::optional<Due> due;
  std::optional<std::string> done_when;
  bool done_in_time = false;
  std::optional<std::string> done_default;
  std::optional<std::string> unless;
  std::optional<std::string> to;
  std::optional<std::string> to_party;
  std::vector<std::string> call_from;
  std::optional<std::string> opens_with;
  bool held_by_locks = false;
  bool person_sends = false;
  std::optional<std::uint32_t> delay_minutes;
  std::optional<std::string> to_part;
  std::vector<std::string> attach;
  std::optional<std::string> assignee_from;
  std::optional<std::string> per_place_work;
  std::vector<std::string> except_works;
  std::optional<std::string> per_row;
  std::optional<std::string> note_from;
  std::optional<Reask> reask;
  std::optional<std::string> form_step;
  std::optional<std::string> send_after;
  std::optional<std::string> reply_date;
  std::optional<std::string> resend_on_new_version;

  // Whether the rule's prepared mails may go: yes without `send_after`, no
  // while that field has no value, otherwise yes unless it holds `false`.
  bool flag_holds(domain::ValueLookup lookup) const;
  bool operator==(const TaskRule&) const = default;
};

// A task rule as it is read: `waits_for` names a field whose presence the
// rule waits for, unless `depends_on` is given.
struct TaskRuleIn {
  TaskRule rule;
  std::optional<std::string> waits_for;
  std::optional<std::vector<Dependency>> depends_on;
};

TaskRule to_task_rule(TaskRuleIn&& in);
const json::Record& task_rule_record();

struct Deadline {
  std::string title;
  std::string from;
  std::uint32_t hours = 0;
  std::string until;
  std::optional<std::string> unless;
  bool skip_sundays = false;
  bool operator==(const Deadline&) const = default;
};

// One rule per deadline, in order: "deadline-<n>", type "frist", due `hours`
// (capped to the signed range) after `from`, done in time by `until`.
std::vector<TaskRule> deadlines_to_task_rules(const std::vector<Deadline>& deadlines);

struct NotifyBefore {
  std::vector<std::string> from;
  std::uint32_t hours = 0;
  bool operator==(const NotifyBefore&) const = default;
};

// The part of a task key before its first ':', or the whole key.
std::string_view key_before_colon(std::string_view key);

const json::Record& json_record(json::Type<Due>);
const json::Record& json_record(json::Type<Reask>);
const json::Record& json_record(json::Type<TaskRuleIn>);
const json::Record& json_record(json::Type<Deadline>);
const json::Record& json_record(json::Type<NotifyBefore>);

}  // namespace pelora::workflow

namespace pelora::json {
template <>
struct Codec<workflow::TaskRule> : workflow::ReadAsCodec<workflow::TaskRuleIn, workflow::TaskRule,
                                                         &workflow::to_task_rule, &workflow::task_rule_record> {};
}  // namespace pelora::json
