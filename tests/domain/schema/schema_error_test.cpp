#include "domain/schema/schema_error.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

using K = SchemaError::Kind;

TEST(SchemaErrorMessage, FillsKeysTypesAndNestedProblems) {
  struct Case {
    SchemaError error;
    std::string_view expected;
  };
  const Case cases[] = {
      {{K::InvalidKey, "a b"}, "invalid field key `a b`"},
      {{K::CoreFieldType, "cremation.place", "", "", FieldType{FieldKind::Ref, RefEntity::Location},
        FieldType{FieldKind::Text, std::nullopt}},
       "core field `cremation.place` must be Ref(Location), not Text"},
      {{K::FieldTypeWhenDeclared, "x", "", "", FieldType{FieldKind::YesNo, std::nullopt}},
       "field `x` must be YesNo when declared"},
      {{K::NameIntoTwice, "b", "a", "c"}, "fields `a` and `b` both put a place's name into `c`"},
      {{K::OptionSendToNotPlace, "f", "o", "p"},
       "option `o` of field `f` is sent to `p`, which is not a declared place field"},
      {{K::RowRule, "flowers", "", "", std::nullopt, std::nullopt, std::nullopt,
        RowRuleProblem{RowRuleProblem::Kind::Condition, "", RuleProblem{RuleProblem::Kind::NamesOwnField, ""}}},
       "a row rule of field `flowers` has a condition that names its own field"},
      {{K::RowRule, "flowers", "", "", std::nullopt, std::nullopt, std::nullopt,
        RowRuleProblem{RowRuleProblem::Kind::Condition, "", RuleProblem{RuleProblem::Kind::NotDeclared, "x.y"}}},
       "a row rule of field `flowers` has a condition that names `x.y`, which is not declared"},
      {{K::PrefillRule, "f", "", "", std::nullopt, std::nullopt, RuleProblem{RuleProblem::Kind::NoValue, ""}},
       "a prefill rule of field `f` suggests no value"},
      {{K::WarningShape, "w"},
       "field `w` has a warning without fields or with a text of no or more than 80 characters"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.error.message(), c.expected);
}

TEST(SchemaErrorMessage, OnlyTheFirstBeginsWithInvalidAndNoneEndsWithAStop) {
  for (std::size_t i = 0; i < SchemaError::kKindCount; ++i) {
    SchemaError e{static_cast<K>(i), "f", "s", "t"};
    std::string m = e.message();
    EXPECT_EQ(m.starts_with("invalid"), i == 0) << m;
    EXPECT_FALSE(m.ends_with(".")) << m;
    EXPECT_EQ(m.find("{}"), std::string::npos) << m;
  }
}

}  // namespace
}  // namespace pelora::domain
