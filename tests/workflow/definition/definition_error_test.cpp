// The sentences and debug forms of a definition's errors.
#include "workflow/definition/definition_error.hpp"

#include <gtest/gtest.h>

namespace pelora::workflow {
namespace {

using K = DefinitionErrorKind;
using E = DefinitionError;

TEST(DefinitionError, SentencesFillTheirValuesInTheirOwnOrder) {
  const DependencyOwner rule{DependencyOwner::Kind::Rule, "anzeige"};
  const DependencyOwner step{DependencyOwner::Kind::Step, "beratung"};
  domain::SchemaError twice{.kind = domain::SchemaError::Kind::DeclaredTwice, .field = "ort"};
  struct Row {
    E error;
    std::string_view text;
  };
  const Row rows[] = {
      {E::invalid_json("expected value at line 1 column 1"), "invalid JSON: expected value at line 1 column 1"},
      {E::make<K::NoSteps>(), "definition has no steps"},
      {E::make<K::DuplicateTaskRule>("r1"), "duplicate task rule id `r1`"},
      {E::make<K::TaskRuleIdColon>("a:b"), "task rule id `a:b` contains `:`"},
      // The field before the step, although the step is declared first.
      {E::make<K::RequiredWhen>("s", "f"),
       "field `f` of step `s` has a `required_when` without being required, or with a condition on itself, an "
       "unknown or unfit field, unfit values or a conditional field whose conditions it does not repeat"},
      // The target field three times.
      {E::make<K::CopyType>("s", "ziel"),
       "a copy button of step `s` fills `ziel` from a field of another type or with options `ziel` lacks, or `ziel` "
       "holds no single value"},
      {E::make<K::UnknownTask>(rule, "x"), "task rule `anzeige` waits for the task of unknown rule `x`"},
      {E::make<K::DependencyGroup>(step),
       "step `beratung` has a group `any_of` with fewer than two alternatives or a group in it"},
      {E::make<K::InvalidAutomation>("m", StepKind::Milestone, AutomationLevel::PrepareAndConfirm),
       "step `m` of kind Milestone may not use automation level PrepareAndConfirm"},
      {E::make<K::CaseBadgeCondition>(std::uint64_t{3}, "g"),
       "badge 3 of the Fallakte head needs a condition that fits its fields (`g`)"},
      {E::make<K::TemplateField>("urkunde", "ort",
                                 domain::FieldType{domain::FieldKind::Ref, domain::RefEntity::Location}),
       "document `urkunde` needs field `ort` as Ref(Location)"},
      {E::make<K::TemplateField>("urkunde", "datum", domain::FieldType{domain::FieldKind::Date, std::nullopt}),
       "document `urkunde` needs field `datum` as Date"},
      // The schema's own sentence alone; the other sub-problems carry a prefix.
      {E::make<K::Fields>(twice), "field `ort` is declared twice"},
      {E::make<K::Requests>("no parts"), "requests: no parts"},
      {E::make<K::CoolingStatusTask>(), "Kühlung-Status: a `task` condition is for dependencies only"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(row.error.to_string(), row.text);
  }
  EXPECT_EQ(static_cast<int>(K::CoolingStatusTask), 126);
  EXPECT_EQ(static_cast<int>(K::Json), 54);
}

TEST(DefinitionError, DebugFormNamesTheVariantAndItsValues) {
  EXPECT_EQ(E::make<K::NoSteps>().debug(), "NoSteps");
  EXPECT_EQ(E::make<K::DuplicateStep>("a\"b").debug(), R"(DuplicateStep("a\"b"))");
  EXPECT_EQ(E::make<K::RequiredWhen>("s", "f").debug(), R"(RequiredWhen { step: "s", field: "f" })");
  EXPECT_EQ(E::make<K::TaskRuleResend>("r").debug(), R"(TaskRuleResend { rule: "r" })");
}

}  // namespace
}  // namespace pelora::workflow
