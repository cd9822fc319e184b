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
  TaskRule r;
  r.id = std::move(in.id);
  r.type = std::move(in.type);
  r.title = std::move(in.title);
  r.when = std::move(in.when);
  if (in.depends_on) {
    r.depends_on = std::move(*in.depends_on);
  } else if (in.waits_for) {
    std::vector<Condition> all_of;
    all_of.emplace_back(ConditionKey::make(ConditionKey::Kind::FieldPresent, std::move(*in.waits_for)));
    r.depends_on.push_back(Dependency{DepKind::Trigger, std::move(all_of), std::nullopt, {}});
  }
  r.due = std::move(in.due);
  r.done_when = std::move(in.done_when);
  r.done_in_time = in.done_in_time;
  r.done_default = std::move(in.done_default);
  r.unless = std::move(in.unless);
  r.to = std::move(in.to);
  r.to_party = std::move(in.to_party);
  r.call_from = std::move(in.call_from);
  r.opens_with = std::move(in.opens_with);
  r.held_by_locks = in.held_by_locks;
  r.person_sends = in.person_sends;
  r.delay_minutes = in.delay_minutes;
  r.to_part = std::move(in.to_part);
  r.attach = std::move(in.attach);
  r.assignee_from = std::move(in.assignee_from);
  r.per_place_work = std::move(in.per_place_work);
  r.except_works = std::move(in.except_works);
  r.per_row = std::move(in.per_row);
  r.note_from = std::move(in.note_from);
  r.reask = std::move(in.reask);
  r.form_step = std::move(in.form_step);
  r.send_after = std::move(in.send_after);
  r.reply_date = std::move(in.reply_date);
  r.resend_on_new_version = std::move(in.resend_on_new_version);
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
      json::field<&TaskRuleIn::id>("id"),
      opt<&TaskRuleIn::type>("type"),
      json::field<&TaskRuleIn::title>("title"),
      list<&TaskRuleIn::when>("when"),
      opt<&TaskRuleIn::waits_for>("waits_for"),
      opt<&TaskRuleIn::depends_on>("depends_on"),
      opt<&TaskRuleIn::due>("due"),
      opt<&TaskRuleIn::done_when>("done_when"),
      flag<&TaskRuleIn::done_in_time>("done_in_time"),
      opt<&TaskRuleIn::done_default>("done_default"),
      opt<&TaskRuleIn::unless>("unless"),
      opt<&TaskRuleIn::to>("to"),
      opt<&TaskRuleIn::to_party>("to_party"),
      list<&TaskRuleIn::call_from>("call_from"),
      opt<&TaskRuleIn::opens_with>("opens_with"),
      flag<&TaskRuleIn::held_by_locks>("held_by_locks"),
      flag<&TaskRuleIn::person_sends>("person_sends"),
      opt<&TaskRuleIn::delay_minutes>("delay_minutes"),
      opt<&TaskRuleIn::to_part>("to_part"),
      opt<&TaskRuleIn::note_from>("note_from"),
      list<&TaskRuleIn::attach>("attach"),
      opt<&TaskRuleIn::assignee_from>("assignee_from"),
      opt<&TaskRuleIn::per_place_work>("per_place_work"),
      list<&TaskRuleIn::except_works>("except_works"),
      opt<&TaskRuleIn::per_row>("per_row"),
      opt<&TaskRuleIn::reask>("reask"),
      opt<&TaskRuleIn::form_step>("form_step"),
      opt<&TaskRuleIn::send_after>("send_after"),
      opt<&TaskRuleIn::reply_date>("reply_date"),
      opt<&TaskRuleIn::resend_on_new_version>("resend_on_new_version"),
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
      json::field<&Deadline::title>("title"),
      json::field<&Deadline::from>("from"),
      json::field<&Deadline::hours>("hours"),
      json::field<&Deadline::until>("until"),
      opt<&Deadline::unless>("unless"),
      json::field<&Deadline::skip_sundays>("skip_sundays").defaulted(),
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
