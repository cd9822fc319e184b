#include "workflow/definition/task_rule.hpp"

#include <limits>

#include "domain/cases/cases_json.hpp"
#include "support/json/json.hpp"
#include "workflow/definition/fields.hpp"

namespace pelora::workflow {

using def::flag;
using def::list;
using def::opt;

bool TaskRule::flag_holds(domain::ValueLookup lookup) const {
  if (!send_after) return true;
  const std::optional<domain::FieldValue> v = lookup(*send_after);
  if (!v) return false;
  if (const bool* b = v->as_bool()) return *b;
  return true;
}

TaskRule to_task_rule(TaskRuleIn&& in) {
  TaskRule r = std::move(in.rule);
  if (in.depends_on) {
    r.depends_on = std::move(*in.depends_on);
  } else if (in.waits_for) {
    std::vector<Condition> all_of;
    all_of.emplace_back(ConditionKey::make(ConditionKey::Kind::FieldPresent, std::move(*in.waits_for)));
    r.depends_on.push_back(Dependency{DepKind::Trigger, std::move(all_of), std::nullopt, {}});
  }
  return r;
}

std::vector<TaskRule> deadlines_to_task_rules(const std::vector<Deadline>& deadlines) {
  constexpr std::uint32_t kMaxHours = std::numeric_limits<std::int32_t>::max();
  std::vector<TaskRule> out;
  out.reserve(deadlines.size());
  for (std::size_t n = 0; n < deadlines.size(); ++n) {
    const Deadline& d = deadlines[n];
    TaskRule r;
    r.id = "deadline-" + std::to_string(n);
    r.type = "frist";
    r.title = d.title;
    r.due = Due{{d.from}, static_cast<std::int32_t>(std::min(d.hours, kMaxHours)), d.skip_sundays, std::nullopt, false};
    r.done_when = d.until;
    r.done_in_time = true;
    r.unless = d.unless;
    out.push_back(std::move(r));
  }
  return out;
}

std::string_view key_before_colon(std::string_view key) {
  return key.substr(0, key.find(':'));
}

const json::Record& json_record(json::Type<Due>) {
  static constexpr json::Field fields[] = {
      json::field<&Due::from>("from"),
      json::field<&Due::hours>("hours"),
      json::field<&Due::skip_sundays>("skip_sundays").defaulted(),
      opt<&Due::workdays>("workdays"),
      flag<&Due::before>("before"),
  };
  static constexpr json::Record r{"Due", fields};
  return r;
}

const json::Record& json_record(json::Type<Reask>) {
  static constexpr json::Field fields[] = {
      json::field<&Reask::on>("on"),
      list<&Reask::asked>("asked"),
      list<&Reask::clears>("clears"),
      opt<&Reask::party>("party"),
  };
  static constexpr json::Record r{"Reask", fields};
  return r;
}

const json::Record& json_record(json::Type<TaskRuleIn>) {
  static constexpr json::Field fields[] = {
      def::nested<&TaskRuleIn::rule, &TaskRule::id>("id"),
      def::nested<&TaskRuleIn::rule, &TaskRule::type>("type").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::title>("title"),
      def::nested<&TaskRuleIn::rule, &TaskRule::when>("when").defaulted().skip_if_empty(),
      opt<&TaskRuleIn::waits_for>("waits_for"),
      opt<&TaskRuleIn::depends_on>("depends_on"),
      def::nested<&TaskRuleIn::rule, &TaskRule::due>("due").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::done_when>("done_when").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::done_in_time>("done_in_time").defaulted().skip_if_false(),
      def::nested<&TaskRuleIn::rule, &TaskRule::done_default>("done_default").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::unless>("unless").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::to>("to").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::to_party>("to_party").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::call_from>("call_from").defaulted().skip_if_empty(),
      def::nested<&TaskRuleIn::rule, &TaskRule::opens_with>("opens_with").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::held_by_locks>("held_by_locks").defaulted().skip_if_false(),
      def::nested<&TaskRuleIn::rule, &TaskRule::person_sends>("person_sends").defaulted().skip_if_false(),
      def::nested<&TaskRuleIn::rule, &TaskRule::delay_minutes>("delay_minutes").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::to_part>("to_part").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::note_from>("note_from").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::attach>("attach").defaulted().skip_if_empty(),
      def::nested<&TaskRuleIn::rule, &TaskRule::assignee_from>("assignee_from").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::per_place_work>("per_place_work").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::except_works>("except_works").defaulted().skip_if_empty(),
      def::nested<&TaskRuleIn::rule, &TaskRule::per_row>("per_row").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::reask>("reask").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::form_step>("form_step").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::send_after>("send_after").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::reply_date>("reply_date").defaulted().skip_if_none(),
      def::nested<&TaskRuleIn::rule, &TaskRule::resend_on_new_version>("resend_on_new_version")
          .defaulted()
          .skip_if_none(),
  };
  static constexpr json::Record r{"TaskRuleIn", fields};
  return r;
}

const json::Record& task_rule_record() {
  static constexpr json::Field fields[] = {
      json::field<&TaskRule::id>("id"),
      opt<&TaskRule::type>("type"),
      json::field<&TaskRule::title>("title"),
      list<&TaskRule::when>("when"),
      list<&TaskRule::depends_on>("depends_on"),
      opt<&TaskRule::due>("due"),
      opt<&TaskRule::done_when>("done_when"),
      flag<&TaskRule::done_in_time>("done_in_time"),
      opt<&TaskRule::done_default>("done_default"),
      opt<&TaskRule::unless>("unless"),
      opt<&TaskRule::to>("to"),
      opt<&TaskRule::to_party>("to_party"),
      list<&TaskRule::call_from>("call_from"),
      opt<&TaskRule::opens_with>("opens_with"),
      flag<&TaskRule::held_by_locks>("held_by_locks"),
      flag<&TaskRule::person_sends>("person_sends"),
      opt<&TaskRule::delay_minutes>("delay_minutes"),
      opt<&TaskRule::to_part>("to_part"),
      list<&TaskRule::attach>("attach"),
      opt<&TaskRule::assignee_from>("assignee_from"),
      opt<&TaskRule::per_place_work>("per_place_work"),
      list<&TaskRule::except_works>("except_works"),
      opt<&TaskRule::per_row>("per_row"),
      opt<&TaskRule::note_from>("note_from"),
      opt<&TaskRule::reask>("reask"),
      opt<&TaskRule::form_step>("form_step"),
      opt<&TaskRule::send_after>("send_after"),
      opt<&TaskRule::reply_date>("reply_date"),
      opt<&TaskRule::resend_on_new_version>("resend_on_new_version"),
  };
  static constexpr json::Record r{"TaskRule", fields};
  return r;
}

const json::Record& json_record(json::Type<Deadline>) {
  static constexpr json::Field fields[] = {
      json::field<&Deadline::title>("title"), json::field<&Deadline::from>("from"),
      json::field<&Deadline::hours>("hours"), json::field<&Deadline::until>("until"),
      opt<&Deadline::unless>("unless"),       json::field<&Deadline::skip_sundays>("skip_sundays").defaulted(),
  };
  static constexpr json::Record r{"Deadline", fields};
  return r;
}

const json::Record& json_record(json::Type<NotifyBefore>) {
  static constexpr json::Field fields[] = {
      json::field<&NotifyBefore::from>("from"),
      json::field<&NotifyBefore::hours>("hours"),
  };
  static constexpr json::Record r{"NotifyBefore", fields};
  return r;
}

}  // namespace pelora::workflow
