#include "workflow/engine/task_evaluation.hpp"

#include <algorithm>
#include <set>

#include "support/time/iso_text.hpp"
#include "workflow/rules/civil_time.hpp"
#include "workflow/rules/conditions.hpp"
#include "workflow/rules/due_time.hpp"
#include "workflow/rules/staff_refs.hpp"

namespace pelora::workflow::engine {
namespace {

using domain::ConditionResult;
using domain::FieldValue;
using domain::ListRow;
using domain::ValueLookup;

// Reads a list's columns from one row and every other key from the case.
struct RowLookup {
  const domain::FieldDecl* list;
  const ListRow* row;
  ValueLookup base;
  std::optional<FieldValue> operator()(std::string_view key) const {
    if (list)
      for (const domain::FieldDecl& column : list->fields)
        if (column.key == key) {
          auto it = row->values.find(key);
          if (it == row->values.end()) return std::nullopt;
          return it->second;
        }
    return base(key);
  }
};

// The list field as holding only one row; every other key as before.
struct SingleRowLookup {
  std::string_view list_key;
  const ListRow* row;
  ValueLookup base;
  std::optional<FieldValue> operator()(std::string_view key) const {
    if (key == list_key) return FieldValue::list({*row});
    return base(key);
  }
};

struct Instance {
  std::string key;
  const ListRow* row = nullptr;
  std::optional<std::string> subject;
  bool leftover = false;
};

enum class Done : std::uint8_t { yes, not_field, not_dependency };

bool has_value(ValueLookup lookup, const std::optional<std::string>& key) {
  return key && lookup(*key).has_value();
}

// The instances of a rule; those of rows point into `rows`.
std::vector<Instance> instances_of(const TaskRule& rule, ValueLookup lookup, const TaskMap& tasks,
                                   const PlaceWorks& places, std::optional<FieldValue>& rows) {
  std::vector<Instance> out;
  if (rule.per_row) {
    if (tasks.contains(rule.id)) {
      out.push_back({rule.id});
    } else if (rows = lookup(*rule.per_row); rows && rows->as_list()) {
      for (const ListRow& row : *rows->as_list()) out.push_back({rule.id + ":" + row.id, &row, row.id});
    }
  } else if (rule.per_place_work) {
    auto v = lookup(*rule.per_place_work);
    const std::string* place = v ? v->as_ref() : nullptr;
    if (auto it = place ? places.find(*place) : places.end(); it != places.end()) {
      for (const std::string& work : it->second) {
        if (std::find(rule.except_works.begin(), rule.except_works.end(), work) != rule.except_works.end()) continue;
        out.push_back({rule.id + ":" + work, nullptr, work});
      }
    }
  } else {
    out.push_back({rule.id});
  }
  for (const auto& [key, task] : tasks) {
    if (key_before_colon(key) != rule.id) continue;
    if (std::none_of(out.begin(), out.end(), [&](const Instance& i) { return i.key == key; }))
      out.push_back({key, nullptr, std::nullopt, true});
  }
  return out;
}

std::optional<std::string> due_text(const std::optional<time::OffsetDateTime>& due) {
  return due ? rules::rfc3339(*due) : std::nullopt;
}

bool same_due(const std::optional<std::string>& stored, const std::optional<time::OffsetDateTime>& due) {
  if (stored.has_value() != due.has_value()) return false;
  if (!stored) return true;
  auto read = time::parse_rfc3339(*stored);
  return read && *read == *due;
}

class RuleRun {
 public:
  RuleRun(const PreparedDefinition& def, ValueLookup lookup, const StepStates& steps, TaskMap& tasks,
          const TaskSetting& setting, std::vector<ChangeKind>& out)
      : def_(def), lookup_(lookup), steps_(steps), tasks_(tasks), setting_(setting), out_(out) {}

  void rule(const TaskRule& rule, bool complete) {
    const ConditionResult w = domain::row_merge::evaluate_all(rule.when, lookup_);
    const bool unless_set = has_value(lookup_, rule.unless);
    const bool active = w == ConditionResult::Holds && !unless_set && !complete;
    const bool closed = unless_set || complete;
    const domain::FieldDecl* list = rule.per_row ? def_.schema.field(*rule.per_row) : nullptr;
    std::optional<FieldValue> rows;
    for (const Instance& i : instances_of(rule, lookup_, tasks_, setting_.places, rows)) {
      if (i.row) {
        const RowLookup row{list, i.row, lookup_};
        instance(rule, i, row, i.leftover ? ConditionResult::Fails : w, active && !i.leftover, closed);
      } else {
        instance(rule, i, lookup_, i.leftover ? ConditionResult::Fails : w, active && !i.leftover, closed);
      }
    }
  }

  // Open tasks of rules the definition no longer has.
  void orphans() {
    std::vector<std::string> keys;
    for (const auto& [key, task] : tasks_) {
      if (task.status != TaskStatus::open) continue;
      const std::string_view id = key_before_colon(key);
      if (std::none_of(def_.rules.begin(), def_.rules.end(), [&](const TaskRule& r) { return r.id == id; }))
        keys.push_back(key);
    }
    for (std::string& key : keys) emit(changes::TaskStatusChange{std::move(key), TaskStatus::not_applicable, false});
  }

 private:
  void emit(ChangeKind change) {
    apply_task_change(tasks_, change);
    out_.push_back(std::move(change));
  }

  std::optional<std::vector<std::string>> assignees(const TaskRule& rule, const Instance& i, ValueLookup lookup) {
    if (!rule.assignee_from) return std::nullopt;
    if (i.row && rule.per_row && *rule.assignee_from == *rule.per_row) {
      const SingleRowLookup single{*rule.per_row, i.row, lookup_};
      return rules::ref_field_of(*rule.assignee_from, def_.schema, single);
    }
    return rules::ref_field_of(*rule.assignee_from, def_.schema, lookup);
  }

  Done done(const TaskRule& rule, ValueLookup lookup, const std::optional<time::OffsetDateTime>& due,
            const rules::EvalContext& ctx) {
    if (!rule.done_when) return Done::not_field;
    auto value = lookup(*rule.done_when);
    if (rule.done_in_time && due) {
      auto at = rules::value_instant(value);
      if (!at || *at > *due) return Done::not_field;
    } else if (!value) {
      return Done::not_field;
    }
    if (rules::first_unmet_dependency(rule.depends_on, {DepKind::Hard}, ctx)) return Done::not_dependency;
    return Done::yes;
  }

  void instance(const TaskRule& rule, const Instance& i, ValueLookup lookup, ConditionResult w, bool active,
                bool closed) {
    const rules::EvalContext ctx{lookup, def_.rules, steps_, tasks_, setting_.region};
    const auto due = rules::due_at(rule, lookup, setting_.region);
    const auto staff = assignees(rule, i, lookup);
    const Done is_done = done(rule, lookup, due, ctx);
    auto existing = tasks_.find(i.key);
    if (existing == tasks_.end()) {
      if (rule.reask || rules::first_unmet_dependency(rule.depends_on, {DepKind::Trigger}, ctx)) return;
      if (!active || is_done == Done::yes) return;
      emit(changes::NewTask{i.key, rule.title, rule.type, due_text(due), i.subject});
      if (staff && !staff->empty()) emit(changes::TaskAssignees{i.key, *staff});
      return;
    }
    const bool w_false = w == ConditionResult::Fails;
    switch (existing->second.status) {
      case TaskStatus::open:
        if (w_false || closed)
          emit(changes::TaskStatusChange{i.key, TaskStatus::not_applicable, false});
        else if (is_done == Done::yes)
          emit(changes::TaskStatusChange{i.key, TaskStatus::completed, true});
        else
          refresh(rule, i.key, staff, due);
        return;
      case TaskStatus::completed:
        if (existing->second.closed_by_rule && is_done == Done::not_field) {
          if (active) {
            emit(changes::TaskStatusChange{i.key, TaskStatus::open, false});
            refresh(rule, i.key, staff, due);
          } else {
            emit(changes::TaskStatusChange{i.key, TaskStatus::not_applicable, false});
          }
          return;
        }
        [[fallthrough]];
      case TaskStatus::skipped:
        if (w_false && rule.opens_with) emit(changes::TaskStatusChange{i.key, TaskStatus::not_applicable, false});
        return;
      case TaskStatus::not_applicable:
        if (!active) return;
        if (is_done == Done::yes) {
          emit(changes::TaskStatusChange{i.key, TaskStatus::completed, true});
        } else {
          emit(changes::TaskStatusChange{i.key, TaskStatus::open, false});
          refresh(rule, i.key, staff, due);
        }
        return;
    }
  }

  void refresh(const TaskRule& rule, const std::string& key, const std::optional<std::vector<std::string>>& staff,
               const std::optional<time::OffsetDateTime>& due) {
    const rules::TaskEntry& task = tasks_.at(key);
    if (staff && !task.assignee_by_hand && *staff != task.assignee_ids) emit(changes::TaskAssignees{key, *staff});
    if (!same_due(tasks_.at(key).due_at, due)) emit(changes::TaskDue{key, due_text(due)});
    const rules::TaskEntry& now = tasks_.at(key);
    if (now.title != rule.title || now.type_key != rule.type) emit(changes::TaskTitle{key, rule.title, rule.type});
  }

  const PreparedDefinition& def_;
  ValueLookup lookup_;
  const StepStates& steps_;
  TaskMap& tasks_;
  const TaskSetting& setting_;
  std::vector<ChangeKind>& out_;
};

}  // namespace

PreparedDefinition::PreparedDefinition(const Definition& d)
    : definition(d), rules(d.task_rules()), schema(d.field_schema()) {}

void evaluate_task_rules(const PreparedDefinition& def, ValueLookup lookup, const StepStates& steps, TaskMap& tasks,
                         const TaskSetting& setting, std::vector<ChangeKind>& out) {
  const bool complete =
      std::all_of(steps.begin(), steps.end(), [](const auto& s) { return rules::finished(s.second); });
  RuleRun run(def, lookup, steps, tasks, setting, out);
  for (const TaskRule& rule : def.rules) run.rule(rule, complete);
  run.orphans();
}

std::vector<ChangeKind> due_dates(const Definition& definition, ValueLookup lookup, const StepStates& steps,
                                  TaskMap tasks, const TaskSetting& setting) {
  const PreparedDefinition def(definition);
  std::vector<ChangeKind> out;
  evaluate_task_rules(def, lookup, steps, tasks, setting, out);
  return out;
}

void apply_task_change(TaskMap& tasks, const ChangeKind& change) {
  std::visit(
      [&](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, changes::NewTask>) {
          rules::TaskEntry e;
          e.title = c.title;
          e.type_key = c.type;
          e.due_at = c.due_at;
          tasks.insert_or_assign(c.key, std::move(e));
        } else if constexpr (std::is_same_v<C, changes::TaskStatusChange>) {
          if (auto it = tasks.find(c.key); it != tasks.end()) {
            it->second.status = c.status;
            it->second.closed_by_rule = c.closed_by_rule;
          }
        } else if constexpr (std::is_same_v<C, changes::TaskDue>) {
          if (auto it = tasks.find(c.key); it != tasks.end()) it->second.due_at = c.due_at;
        } else if constexpr (std::is_same_v<C, changes::TaskAssignees>) {
          if (auto it = tasks.find(c.key); it != tasks.end()) it->second.assignee_ids = c.staff;
        } else if constexpr (std::is_same_v<C, changes::TaskTitle>) {
          if (auto it = tasks.find(c.key); it != tasks.end()) {
            it->second.title = c.title;
            it->second.type_key = c.type;
          }
        }
      },
      change);
}

bool due_changed(const TaskRule& rule, ValueLookup before, ValueLookup after, domain::HolidayRegion region) {
  if (!rule.due) return false;
  return rules::due_at(rule, before, region) != rules::due_at(rule, after, region);
}

std::vector<std::string> tasks_with_changed_due(const Definition& definition, ValueLookup before, ValueLookup after,
                                                const TaskMap& tasks, domain::HolidayRegion region) {
  std::vector<std::string> out;
  for (const TaskRule& rule : definition.task_rules()) {
    if (!due_changed(rule, before, after, region)) continue;
    for (const auto& [key, task] : tasks)
      if (key_before_colon(key) == rule.id && task.status == TaskStatus::open) out.push_back(key);
  }
  return out;
}

bool reask_triggered(const TaskRule& rule, const std::vector<std::string>& changed, ValueLookup lookup,
                     const TaskMap& tasks) {
  if (!rule.reask) return false;
  const Reask& r = *rule.reask;
  const bool moved = std::any_of(r.on.begin(), r.on.end(), [&](const std::string& key) {
    return std::find(changed.begin(), changed.end(), key) != changed.end() && lookup(key).has_value();
  });
  if (!moved || !rules::applies(rule, lookup)) return false;
  const bool asked = std::any_of(tasks.begin(), tasks.end(), [&](const auto& t) {
    return t.second.status == TaskStatus::completed &&
           std::find(r.asked.begin(), r.asked.end(), key_before_colon(t.first)) != r.asked.end();
  });
  return asked ||
         std::any_of(r.clears.begin(), r.clears.end(), [&](const std::string& k) { return lookup(k).has_value(); });
}

std::vector<const TaskRule*> reask_rules(const Definition& definition, const std::vector<std::string>& changed,
                                         ValueLookup lookup, const TaskMap& tasks) {
  std::vector<const TaskRule*> out;
  for (const TaskRule& rule : definition.tasks)
    if (reask_triggered(rule, changed, lookup, tasks)) out.push_back(&rule);
  return out;
}

}  // namespace pelora::workflow::engine
