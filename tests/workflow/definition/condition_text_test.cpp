// Field conditions shown to the user, and changed answers.
#include "workflow/definition/condition_text.hpp"

#include <gtest/gtest.h>

#include "domain/cases/cases_json.hpp"
#include "support/json/json.hpp"

namespace pelora::workflow {
namespace {

domain::Schema schema() {
  using domain::FieldDecl;
  using domain::FieldKind;
  std::vector<FieldDecl> decls(3);
  decls[0].key = "art";
  decls[0].label = "Bestattungsart";
  decls[0].type = FieldKind::Choice;
  decls[0].options = {{.key = "erd", .label = "Erdbestattung"}, {.key = "feuer", .label = "Feuerbestattung"}};
  decls[1].key = "musik";
  decls[1].label = "Musik";
  decls[1].type = FieldKind::MultiChoice;
  decls[2].key = "feier";
  decls[2].label = "Trauerfeier";
  decls[2].type = FieldKind::DateTime;
  return domain::Schema(decls);
}

TEST(ConditionTexts, OneTextPerConditionAndAlternative) {
  struct Row {
    const char* condition;
    std::vector<std::string> texts;
  };
  const Row rows[] = {
      {R"({"field":"art"})", {"Bestattungsart: "}},
      {R"({"field":"musik"})", {"Musik enthält "}},
      {R"({"field":"art","one_of":["erd","see"]})", {"Bestattungsart: Erdbestattung oder see"}},
      {R"({"field":"frei","one_of":[true,false,1.5,null,[1]]})", {"frei: ja oder nein oder 1.5 oder null oder [1]"}},
      {R"({"field":"musik","not_one_of":["orgel"]})", {"Musik enthält nicht orgel"}},
      {R"({"field":"art","not_one_of":["feuer"]})", {"Bestattungsart ist nicht Feuerbestattung"}},
      {R"({"field":"art","filled":true})", {"Bestattungsart ist ausgefüllt"}},
      {R"({"field":"art","filled":false})", {"Bestattungsart ist leer"}},
      {R"({"field":"case.number","after":"feier"})", {"Fallnummer liegt nach Trauerfeier"}},
      {R"({"field":"art","one_of":["erd"],"filled":true})", {"Bestattungsart"}},
      {R"({"field":"art","one_of":["erd"],"or":[{"field":"feier","filled":true},{"field":"musik","or":[{"field":"x"}]}]})",
       {"Bestattungsart: Erdbestattung", "Trauerfeier ist ausgefüllt", "Musik enthält "}},
  };
  const domain::Schema s = schema();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.condition);
    auto c = json::from_text<domain::Applicability>(row.condition);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(condition_texts(*c, s), row.texts);
  }
}

TEST(FieldsChanged, OnlyValuesThatWereThereCount) {
  using domain::FieldValue;
  const domain::FieldValues before{{"a", FieldValue::text("x")}, {"b", FieldValue::boolean(true)}};
  EXPECT_FALSE(fields_changed({}, {}, before, {}));
  EXPECT_FALSE(fields_changed({"a"}, {"b"}, before, before));
  EXPECT_TRUE(fields_changed({}, {"b"}, before, {{"a", FieldValue::text("x")}}));     // b lost
  EXPECT_TRUE(fields_changed({"a"}, {}, before, {{"a", FieldValue::text("y")}}));     // a changed
  EXPECT_FALSE(fields_changed({"c"}, {}, before, {{"c", FieldValue::text("neu")}}));  // c only after
}

}  // namespace
}  // namespace pelora::workflow
