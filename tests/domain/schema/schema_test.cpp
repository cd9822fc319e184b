#include "domain/schema/schema.hpp"

#include <gtest/gtest.h>

#include "../cases/test_values.hpp"

namespace pelora::domain {
namespace {
using namespace testing;

FieldDecl field(std::string key, FieldKind kind, std::string label = "") {
  FieldDecl d;
  d.key = std::move(key);
  d.type = kind;
  d.label = std::move(label);
  return d;
}

Applicability one_of(std::string f, std::vector<json::Value> v) {
  Applicability a;
  a.field = std::move(f);
  a.one_of = std::move(v);
  return a;
}

struct Values {
  FieldValues v;
  std::optional<FieldValue> operator()(std::string_view key) const { return field_values::get(v, key); }
};

TEST(SchemaLabels, BuiltInKeysAndFallbacks) {
  Schema plain({field("x", FieldKind::Text, "Ix")});
  Schema declared({field("case.number", FieldKind::Text, "Nr"), field("client.name", FieldKind::Text, "Kunde"),
                   field("e", FieldKind::Text, "")});
  EXPECT_EQ(declared.field_label("case.number"), "Fallnummer");
  EXPECT_EQ(declared.field_label("client.name"), "Kunde");
  EXPECT_EQ(plain.field_label("client.name"), "Auftraggeber");
  EXPECT_EQ(plain.field_label("case.assignees"), "Zuständig");
  EXPECT_EQ(plain.field_label("nope"), "nope");
  EXPECT_EQ(plain.field_label(""), "");
  EXPECT_EQ(declared.field_label("e"), "");
  EXPECT_TRUE(plain.has_value_key("client.name"));
  EXPECT_FALSE(plain.has_value_key("case.created"));
  EXPECT_TRUE(is_derived_key("deceased.full_name"));
  EXPECT_FALSE(is_derived_key("client.name"));
}

TEST(SchemaLabels, CaptionsAndVisibility) {
  FieldDecl f = field("f", FieldKind::Text, "Plain");
  f.label_when = {{{one_of("k", {"a"})}, "First"}, {{one_of("k", {"a", "b"})}, "Second"}};
  f.visible_when = {one_of("k", {"a"})};
  Schema s({f});
  Values va{{{"k", txt("a")}}}, vb{{{"k", txt("b")}}}, none{};
  EXPECT_EQ(s.field_caption("f", va), "First");
  EXPECT_EQ(s.field_caption("f", vb), "Second");
  EXPECT_EQ(s.field_caption("f", Values{{{"k", txt("z")}}}), "Plain");
  EXPECT_EQ(s.field_caption("case.number", va), "Fallnummer");
  // A step's field is named only when declared; system keys have no entry text.
  EXPECT_EQ(s.step_field_text("f", vb), "Second");
  EXPECT_EQ(s.step_field_text("case.number", va), std::nullopt);
  EXPECT_TRUE(s.condition_holds("f", va));
  EXPECT_FALSE(s.condition_holds("f", vb));
  EXPECT_FALSE(s.condition_holds("f", none));  // undecided
  EXPECT_TRUE(s.condition_holds("undeclared", none));
}

TEST(SchemaRules, CheckRuleAndOptionsFor) {
  FieldDecl choice = field("choice", FieldKind::Choice);
  choice.options = {{"open", "Offen", true}, {"done", "Fertig"}};
  FieldDecl list = field("list", FieldKind::List);
  list.rows = RowAppointments{"at", "done", {}};
  Schema s({choice, list});
  struct Case {
    std::string key;
    std::optional<FieldValue> value;
    bool settled;
  };
  const Case cases[] = {
      {"choice", txt("open"), false},  {"choice", txt("other"), true},
      {"choice", std::nullopt, false}, {"list", rows({row("1", {{"done", txt("x")}}), row("2", {})}), false},
      {"list", rows({}), true},        {"undeclared", txt("x"), true},
  };
  for (const Case& c : cases) {
    Values v;
    if (c.value) v.v.emplace(c.key, *c.value);
    EXPECT_EQ(s.check_rule(c.key, v), c.settled) << c.key;
  }

  FieldDecl vehicle = field("v", FieldKind::Ref);
  vehicle.entity = RefEntity::Vehicle;
  FieldDecl location = field("l", FieldKind::Ref);
  location.entity = RefEntity::Location;
  FieldDecl kinds = field("k", FieldKind::Choice);
  kinds.options = {{"a", "A"}};
  kinds.options[0].place = "p1";
  EXPECT_EQ(Schema::options_for(vehicle, ref("x")), nullptr);
  ASSERT_TRUE(Schema::options_for(location, ref("x")));
  EXPECT_EQ(*Schema::options_for(location, ref("x")), "x");
  EXPECT_EQ(Schema::options_for(kinds, txt("a")), nullptr);
  kinds.place_kind = "friedhof";
  ASSERT_TRUE(Schema::options_for(kinds, txt("a")));
  EXPECT_EQ(*Schema::options_for(kinds, txt("a")), "p1");
}

TEST(SchemaRules, ForRowsAndDeceasedTargets) {
  FieldDecl list = field("kin", FieldKind::List);
  list.fields = {field("deceased.first_name", FieldKind::Ref, "Sub")};
  Schema s({field("deceased.first_name", FieldKind::Text, "Case"), list});
  EXPECT_EQ(s.for_rows("kin").field("deceased.first_name")->label, "Sub");
  EXPECT_EQ(s.for_rows("none").field("deceased.first_name")->label, "Case");
  EXPECT_EQ(fields::find(list.fields, "deceased.first_name"), &list.fields[0]);

  EXPECT_TRUE(keys_in_deceased({}));
  EXPECT_FALSE(keys_in_deceased({"deceased"}));
  EXPECT_TRUE(keys_in_deceased({"deceased.x"}));
  EXPECT_FALSE(keys_in_deceased({std::nullopt, "client.x"}));
}

}  // namespace
}  // namespace pelora::domain
