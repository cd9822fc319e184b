#include "workflow/definition/step.hpp"

#include <algorithm>

#include "domain/cases/cases_json.hpp"
#include "support/json/json.hpp"
#include "workflow/definition/fields.hpp"

namespace pelora::workflow {

using def::flag;
using def::list;
using def::opt;

ConditionKey ConditionKey::make(Kind kind, std::string text) {
  ConditionKey k;
  switch (kind) {
    case Kind::StepCompleted:
      k.emplace<0>(std::move(text));
      break;
    case Kind::FieldPresent:
      k.emplace<1>(std::move(text));
      break;
    case Kind::Never:
      k.emplace<2>();
      break;
    case Kind::StepFinished:
      k.emplace<3>(std::move(text));
      break;
    case Kind::Task:
      k.emplace<4>(std::move(text));
      break;
  }
  return k;
}

const std::string& ConditionKey::text() const {
  static const std::string kNone;
  return std::visit(
      [](const auto& v) -> const std::string& {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
          return v;
        else
          return kNone;
      },
      static_cast<const variant&>(*this));
}

std::vector<const Condition*> Condition::leaves() const {
  std::vector<const Condition*> out;
  if (const AnyOf* a = any()) {
    for (const Condition& c : a->any_of) out.push_back(&c);
  } else {
    out.push_back(this);
  }
  return out;
}

bool StepField::required_when_holds(domain::ValueLookup lookup) const {
  return domain::row_merge::evaluate_all(required_when, lookup) == domain::ConditionResult::Holds;
}

std::optional<StepField> StepField::overlay(const std::vector<StepField>& list) const {
  for (const StepField& f : list) {
    if (f.path != path) continue;
    StepField out = f;
    out.page = page;
    out.family_fill = family_fill;
    return out;
  }
  return std::nullopt;
}

domain::ConditionResult Step::applies(domain::ValueLookup lookup) const {
  return domain::row_merge::evaluate_all(applies_when, lookup);
}

std::optional<std::string> Step::next_missing_field(std::size_t& cursor, domain::ValueLookup lookup,
                                                    const domain::Schema& schema) const {
  while (cursor < fields.size()) {
    const StepField& f = fields[cursor++];
    if (!f.required || !f.required_when_holds(lookup)) continue;
    if (!schema.condition_holds(f.path, lookup) || schema.check_rule(f.path, lookup)) continue;
    return f.path;
  }
  return std::nullopt;
}

std::vector<std::string> Step::missing_fields(domain::ValueLookup lookup, const domain::Schema& schema) const {
  std::vector<std::string> out;
  std::size_t cursor = 0;
  while (auto path = next_missing_field(cursor, lookup, schema)) out.push_back(std::move(*path));
  return out;
}

std::vector<std::string> Step::field_texts(const domain::Schema& schema, domain::ValueLookup lookup) const {
  std::vector<std::string> out;
  for (const StepField& f : fields) {
    if (f.read_only) continue;
    std::optional<std::string> text = schema.step_field_text(f.path, lookup);
    if (text && std::find(out.begin(), out.end(), *text) == out.end()) out.push_back(std::move(*text));
  }
  return out;
}

Step to_step(StepIn&& in) {
  Step s = std::move(in.step);
  if (in.depends_on)
    s.depends_on = std::move(*in.depends_on);
  else if (!in.ready_when.empty())
    s.depends_on.push_back(Dependency{DepKind::Hard, std::move(in.ready_when), std::nullopt, {}});
  return s;
}

const json::Words& json_words(json::Type<StepKind>) {
  static constexpr auto words =
      json::word_table<StepKind>({{StepKind::HumanTask, "human_task"}, {StepKind::Milestone, "milestone"}});
  static constexpr json::Words w{"StepKind", words};
  return w;
}

const json::Words& json_words(json::Type<AutomationLevel>) {
  static constexpr auto words =
      json::word_table<AutomationLevel>({{AutomationLevel::Automatic, "automatic"},
                                         {AutomationLevel::PrepareAndConfirm, "prepare_and_confirm"},
                                         {AutomationLevel::HumanRequired, "human_required"}});
  static constexpr json::Words w{"AutomationLevel", words};
  return w;
}

const json::Words& json_words(json::Type<DepKind>) {
  static constexpr auto words = json::word_table<DepKind>({{DepKind::Hard, "hard"},
                                                           {DepKind::Soft, "soft"},
                                                           {DepKind::Trigger, "trigger"},
                                                           {DepKind::Deadline, "deadline"}});
  static constexpr json::Words w{"DepKind", words};
  return w;
}

const json::Words& json_words(json::Type<CopyPart>) {
  static constexpr auto words = json::word_table<CopyPart>({{CopyPart::First, "first"}, {CopyPart::Last, "last"}});
  static constexpr json::Words w{"CopyPart", words};
  return w;
}

const json::Tagged& json_tagged(json::Type<ConditionKey>) {
  using K = ConditionKey::Kind;
  static constexpr auto words = json::word_table<K>({{K::StepCompleted, "step_completed"},
                                                     {K::FieldPresent, "field_present"},
                                                     {K::Never, "never"},
                                                     {K::StepFinished, "step_finished"},
                                                     {K::Task, "task"}});
  static constexpr auto vs = json::variants<ConditionKey>(words);
  static constexpr json::Tagged t{"ConditionKey", json::Tagging::external, {}, {}, words, vs};
  return t;
}

const json::Tagged& json_tagged(json::Type<Condition>) {
  using F = Condition::Form;
  static constexpr auto words = json::word_table<F>({{F::Key, "key"}, {F::Field, "field"}, {F::AnyOf, "any_of"}});
  static constexpr auto vs = json::variants<Condition>(words);
  static constexpr json::Tagged t{"Condition", json::Tagging::untagged, {}, {}, words, vs};
  return t;
}

const json::Record& json_record(json::Type<AnyOf>) {
  static constexpr json::Field fields[] = {json::field<&AnyOf::any_of>("any_of")};
  static constexpr json::Record r{"AnyOf", fields};
  return r;
}

const json::Record& json_record(json::Type<LeadTime>) {
  static constexpr json::Field fields[] = {
      json::field<&LeadTime::from>("from"),
      json::field<&LeadTime::days>("days"),
  };
  static constexpr json::Record r{"LeadTime", fields};
  return r;
}

const json::Record& json_record(json::Type<Dependency>) {
  static constexpr json::Field fields[] = {
      json::field<&Dependency::kind>("kind"),
      json::field<&Dependency::all_of>("all_of"),
      opt<&Dependency::by>("by"),
      list<&Dependency::when>("when"),
  };
  static constexpr json::Record r{"Dependency", fields};
  return r;
}

const json::Record& json_record(json::Type<CopyField>) {
  static constexpr json::Field fields[] = {
      json::field<&CopyField::from>("from"),
      json::field<&CopyField::to>("to"),
      opt<&CopyField::part>("part"),
  };
  static constexpr json::Record r{"CopyField", fields};
  return r;
}

const json::Record& json_record(json::Type<CopyButton>) {
  static constexpr json::Field fields[] = {
      json::field<&CopyButton::label>("label"),
      json::field<&CopyButton::fields>("fields"),
  };
  static constexpr json::Record r{"CopyButton", fields};
  return r;
}

const json::Record& json_record(json::Type<FamilyStep>) {
  static constexpr json::Field fields[] = {json::field<&FamilyStep::label>("label")};
  static constexpr json::Record r{"FamilyStep", fields};
  return r;
}

const json::Record& json_record(json::Type<StepField>) {
  static constexpr json::Field fields[] = {
      json::field<&StepField::path>("path"),
      json::field<&StepField::required>("required"),
      json::field<&StepField::required_to_save>("required_to_save").defaulted(),
      list<&StepField::required_when>("required_when"),
      flag<&StepField::required_to_continue>("required_to_continue"),
      list<&StepField::required_to_continue_when>("required_to_continue_when"),
      opt<&StepField::page>("page"),
      flag<&StepField::read_only>("read_only"),
      flag<&StepField::hide_place_note>("hide_place_note"),
      flag<&StepField::take_suggestion>("take_suggestion"),
      opt<&StepField::group>("group"),
      flag<&StepField::family_fill>("family_fill"),
  };
  static constexpr json::Record r{"StepField", fields};
  return r;
}

const json::Record& json_record(json::Type<StepIn>) {
  static constexpr json::Field fields[] = {
      def::nested<&StepIn::step, &Step::id>("id"),
      def::nested<&StepIn::step, &Step::name>("name"),
      def::nested<&StepIn::step, &Step::kind>("kind"),
      def::nested<&StepIn::step, &Step::automation>("automation"),
      list<&StepIn::ready_when>("ready_when"),
      opt<&StepIn::depends_on>("depends_on"),
      def::nested<&StepIn::step, &Step::applies_when>("applies_when").defaulted().skip_if_empty(),
      def::nested<&StepIn::step, &Step::lock>("lock").defaulted().skip_if_none(),
      def::nested<&StepIn::step, &Step::lock_button>("lock_button").defaulted().skip_if_none(),
      def::nested<&StepIn::step, &Step::lock_seized>("lock_seized").defaulted().skip_if_false(),
      def::nested<&StepIn::step, &Step::assignee_from>("assignee_from").defaulted().skip_if_none(),
      def::nested<&StepIn::step, &Step::copy_buttons>("copy_buttons").defaulted().skip_if_empty(),
      def::nested<&StepIn::step, &Step::finish_label>("finish_label").defaulted().skip_if_none(),
      def::nested<&StepIn::step, &Step::page_short_names>("page_short_names").defaulted().skip_if_empty(),
      def::nested<&StepIn::step, &Step::family>("family").defaulted().skip_if_none(),
      def::nested<&StepIn::step, &Step::fields>("fields").defaulted().skip_if_empty(),
  };
  static constexpr json::Record r{"StepIn", fields};
  return r;
}

const json::Record& step_record() {
  static constexpr json::Field fields[] = {
      json::field<&Step::id>("id"),
      json::field<&Step::name>("name"),
      json::field<&Step::kind>("kind"),
      json::field<&Step::automation>("automation"),
      list<&Step::depends_on>("depends_on"),
      list<&Step::applies_when>("applies_when"),
      opt<&Step::lock>("lock"),
      opt<&Step::lock_button>("lock_button"),
      flag<&Step::lock_seized>("lock_seized"),
      opt<&Step::assignee_from>("assignee_from"),
      list<&Step::copy_buttons>("copy_buttons"),
      opt<&Step::finish_label>("finish_label"),
      list<&Step::page_short_names>("page_short_names"),
      opt<&Step::family>("family"),
      json::field<&Step::fields>("fields").defaulted(),
  };
  static constexpr json::Record r{"Step", fields};
  return r;
}

}  // namespace pelora::workflow
