// The JSON form of a definition and its two readings.
#include "domain/cases/cases_json.hpp"
#include "domain/schema/field_decl_json.hpp"
#include "support/json/fields.hpp"
#include "support/json/json.hpp"
#include "workflow/definition/definition.hpp"
#include "workflow/definition/fields.hpp"

namespace pelora::workflow {

using def::list;
using def::opt;

const json::Record& json_record(json::Type<Choice>) {
  static constexpr json::Field fields[] = {
      json::field<&Choice::id>("id"),
      json::field<&Choice::label>("label"),
      json::field<&Choice::summary>("summary"),
      json::field<&Choice::steps>("steps"),
  };
  static constexpr json::Record r{"Choice", fields};
  return r;
}

const json::Record& json_record(json::Type<Document>) {
  static constexpr json::Field fields[] = {
      json::field<&Document::id>("id"),
      json::field<&Document::name>("name"),
      json::field<&Document::template_>("template"),
      json::field<&Document::created_when>("created_when").defaulted(),
      list<&Document::applies_when>("applies_when"),
      json::field<&Document::fields>("fields"),
  };
  static constexpr json::Record r{"Document", fields};
  return r;
}

const json::Record& json_record(json::Type<CaseBadge>) {
  static constexpr json::Field fields[] = {
      json::field<&CaseBadge::text>("text"),
      json::field<&CaseBadge::when>("when"),
  };
  static constexpr json::Record r{"CaseBadge", fields};
  return r;
}

const json::Record& json_record(json::Type<CoronerOnSite>) {
  static constexpr json::Field fields[] = {
      json::field<&CoronerOnSite::field>("field"),
      json::field<&CoronerOnSite::value>("value"),
  };
  static constexpr json::Record r{"CoronerOnSite", fields};
  return r;
}

const json::Record& json_record(json::Type<CoolingStatusRules>) {
  static constexpr json::Field fields[] = {
      opt<&CoolingStatusRules::coffining_step>("coffining_step"),
      list<&CoolingStatusRules::ready_when>("ready_when"),
      list<&CoolingStatusRules::seized_when>("seized_when"),
      list<&CoolingStatusRules::urgent_when>("urgent_when"),
  };
  static constexpr json::Record r{"CoolingStatusRules", fields};
  return r;
}

const json::Tagged& json_tagged(json::Type<NotifyOn>) {
  using K = NotifyOn::Kind;
  static constexpr auto words =
      json::word_table<K>({{K::StepDone, "step_done"}, {K::FieldSet, "field_set"}, {K::Before, "before"}});
  static constexpr auto vs = json::variants<NotifyOn>(words);
  static constexpr json::Tagged t{"NotifyOn", json::Tagging::external, {}, {}, words, vs};
  return t;
}

const json::Record& json_record(json::Type<NotifyRule>) {
  static constexpr json::Field fields[] = {
      json::field<&NotifyRule::id>("id"), json::field<&NotifyRule::text>("text"), json::field<&NotifyRule::on>("on"),
      json::field<&NotifyRule::to>("to"), list<&NotifyRule::when>("when"),
  };
  static constexpr json::Record r{"NotifyRule", fields};
  return r;
}

const json::Record& json_record(json::Type<Definition>) {
  static constexpr json::Field fields[] = {
      json::field<&Definition::id>("id"),
      json::field<&Definition::version>("version"),
      json::field<&Definition::name>("name"),
      json::field_unless_default<&Definition::process>("process"),
      list<&Definition::whats_new>("whats_new"),
      json::field<&Definition::fields>("fields").defaulted(),
      json::field<&Definition::choices>("choices").defaulted(),
      json::field<&Definition::documents>("documents").defaulted(),
      list<&Definition::case_head>("case_head"),
      list<&Definition::case_badges>("case_badges"),
      opt<&Definition::coroner_on_site>("coroner_on_site"),
      opt<&Definition::requests>("requests"),
      list<&Definition::deadlines>("deadlines"),
      list<&Definition::tasks>("tasks"),
      list<&Definition::notify>("notify"),
      opt<&Definition::cooling_status>("cooling_status"),
      list<&Definition::lists>("lists"),
      list<&Definition::closes>("closes"),
      json::field<&Definition::steps>("steps"),
  };
  static constexpr json::Record r{"Definition", fields};
  return r;
}

std::expected<Definition, DefinitionError> Definition::from_json(std::string_view text) {
  auto d = json::from_text<Definition>(text);
  if (!d) return std::unexpected(DefinitionError::invalid_json(d.error().to_string()));
  return std::move(*d);
}

std::expected<Definition, json::Error> Definition::deserialize(std::string_view text) {
  return json::from_text_strict<Definition>(text);
}

std::string Definition::to_json_text() const {
  return json::to_text(*this);
}

json::Value Definition::to_json_value() const {
  return json::to_value(*this);
}

}  // namespace pelora::workflow
