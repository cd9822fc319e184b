#include "domain/patch/field_input.hpp"

#include <gtest/gtest.h>

#include "../cases/test_values.hpp"

namespace pelora::domain {
namespace {
using namespace testing;

FieldDecl decl(FieldKind kind, std::vector<std::string> option_keys = {}) {
  FieldDecl d;
  d.key = "f";
  d.type = kind;
  for (auto& k : option_keys) d.options.push_back(ChoiceOption{k, k});
  return d;
}

struct InputCase {
  const char* what;
  FieldDecl decl;
  FieldValue input;
  std::optional<FieldValue> stored;  // when accepted
  std::optional<std::string> error;  // the message when refused
};

void run(const std::vector<InputCase>& cases) {
  for (const InputCase& c : cases) {
    auto r = patch::check_input(c.decl.key, c.decl, c.input);
    if (c.error) {
      ASSERT_FALSE(r.has_value()) << c.what;
      EXPECT_EQ(r.error().message(), *c.error) << c.what;
    } else {
      ASSERT_TRUE(r.has_value()) << c.what << ": " << r.error().message();
      EXPECT_EQ(*r, c.stored) << c.what;
    }
  }
}

const std::string kWrong = "field `f` got a value of the wrong type";

TEST(CheckInput, ScalarKinds) {
  run({
      {"text trimmed", decl(FieldKind::Text), txt("  Linde  "), txt("Linde"), {}},
      {"blank text clears", decl(FieldKind::Text), txt(" \t\u00a0"), std::nullopt, {}},
      {"text kind wants text", decl(FieldKind::Text), ref("x"), {}, kWrong},
      {"unknown value refused", decl(FieldKind::Text), FieldValue::unknown(), {}, kWrong},
      {"number leading zeros", decl(FieldKind::Number), txt("0042"), txt("42"), {}},
      {"number zeros", decl(FieldKind::Number), txt("000"), txt("0"), {}},
      {"number max", decl(FieldKind::Number), txt("18446744073709551615"), txt("18446744073709551615"), {}},
      {"number overflow", decl(FieldKind::Number), txt("18446744073709551616"), {}, kWrong},
      {"number sign", decl(FieldKind::Number), txt("-1"), {}, kWrong},
      {"number plus", decl(FieldKind::Number), txt("+1"), {}, kWrong},
      {"number point", decl(FieldKind::Number), txt("1.5"), {}, kWrong},
      {"number inner blank", decl(FieldKind::Number), txt("1 2"), {}, kWrong},
      {"time ok", decl(FieldKind::Time), txt("08:05"), txt("08:05"), {}},
      {"time short hour", decl(FieldKind::Time), txt("8:05"), {}, kWrong},
      {"time short minute", decl(FieldKind::Time), txt("08:5"), {}, kWrong},
      {"time minute 60", decl(FieldKind::Time), txt("08:60"), {}, kWrong},
      {"time hour 24", decl(FieldKind::Time), txt("24:00"), {}, kWrong},
      {"time dot", decl(FieldKind::Time), txt("08.05"), {}, kWrong},
      {"ref trimmed", decl(FieldKind::Ref), ref(" v1 "), ref("v1"), {}},
      {"date", decl(FieldKind::Date), day(2025, 1, 2), day(2025, 1, 2), {}},
      {"date wants date", decl(FieldKind::Date), txt("2025-01-02"), {}, kWrong},
      {"yes/no", decl(FieldKind::YesNo), FieldValue::boolean(false), FieldValue::boolean(false), {}},
      {"hint never", decl(FieldKind::Hint), txt("x"), {}, kWrong},
      {"attachments never", decl(FieldKind::Attachments), rows({}), {}, kWrong},
      {"email ok", decl(FieldKind::Email), txt(" a@b.de "), txt("a@b.de"), {}},
      {"email no dot", decl(FieldKind::Email), txt("a@b"), {}, kWrong},
  });
}

TEST(CheckInput, ChoiceAndMultiChoice) {
  FieldDecl parish = decl(FieldKind::Choice, {"keine"});
  parish.parish_from = ParishFrom{};
  FieldDecl from_place = decl(FieldKind::Choice);
  from_place.options_from = "cemetery.place";
  FieldDecl towns = decl(FieldKind::MultiChoice);
  towns.towns_from = TownsFrom{};
  run({
      {"option", decl(FieldKind::Choice, {"erd", "feuer"}), txt("feuer"), txt("feuer"), {}},
      {"no option", decl(FieldKind::Choice, {"erd", "feuer"}), txt("see"), {}, "field `f` has no option `see`"},
      {"parish option clears", parish, txt("keine"), std::nullopt, {}},
      {"parish name stored", parish, txt("St. Marien"), txt("St. Marien"), {}},
      {"options from a place", from_place, txt("anything"), txt("anything"), {}},
      {"multi ok", decl(FieldKind::MultiChoice, {"a", "b"}), txt(R"([ "b", "a" ])"), txt(R"(["b","a"])"), {}},
      {"multi empty clears", decl(FieldKind::MultiChoice, {"a"}), txt("[]"), std::nullopt, {}},
      {"multi twice", decl(FieldKind::MultiChoice, {"a"}), txt(R"(["a","a"])"), {}, kWrong},
      {"multi not an option", decl(FieldKind::MultiChoice, {"a"}), txt(R"(["c"])"), {}, kWrong},
      {"multi not an array", decl(FieldKind::MultiChoice, {"a", "b"}), txt("a,b"), {}, kWrong},
      {"multi trailing text", decl(FieldKind::MultiChoice, {"a"}), txt(R"(["a"] x)"), {}, kWrong},
      {"towns any non-blank", towns, txt(R"(["Ulm"])"), txt(R"(["Ulm"])"), {}},
      {"towns blank element", towns, txt(R"([" "])"), {}, kWrong},
  });
}

TEST(CheckInput, ListRows) {
  FieldDecl list = decl(FieldKind::List);
  list.key = "people";
  FieldDecl name;
  name.key = "name";
  name.type = FieldKind::Text;
  name.required = true;
  FieldDecl first;
  first.key = "first";
  first.type = FieldKind::Ref;
  first.entity = RefEntity::Staff;
  FieldDecl second = first;
  second.key = "second";
  list.fields = {name, second, first};
  const std::string wrong = "field `people` got a value of the wrong type";
  run({
      {"all blank clears", list, rows({row("r1", {{"name", txt("  ")}})}), std::nullopt, {}},
      {"blank id", list, rows({row(" ", {{"name", txt("A")}})}), {}, wrong},
      {"trimmed id", list, rows({row(" r1 ", {{"name", txt(" A ")}})}), rows({row("r1", {{"name", txt("A")}})}), {}},
      {"unknown column", list, rows({row("r1", {{"nope", txt("A")}})}), {}, wrong},
      {"cell kind", list, rows({row("r1", {{"name", FieldValue::none()}})}), {}, wrong},
      {"required in second kept row",
       list,
       rows({row("r1", {{"name", txt("A")}}), row("skip", {{"name", txt(" ")}}), row("r3", {{"first", ref("s1")}})}),
       {},
       "field `people`, row 2: `name` is missing"},
      {"same person",
       list,
       rows({row("r1", {{"name", txt("A")}, {"first", ref("s1")}, {"second", ref("s1")}})}),
       {},
       "field `people`, row 1: `second` and `first` name the same person"},
      {"cell error names the list", list, rows({row("r1", {{"name", ref("x")}})}), {}, wrong},
  });
}

TEST(IsEmail, StrictRule) {
  struct Case {
    std::string_view text;
    bool ok;
  };
  const Case cases[] = {{"anna@linde.de", true},      {"anna@linde", false},     {"@linde.de", false},
                        {"anna@.linde.de", false},    {"anna@linde.de.", false}, {"a@b@c.de", false},
                        {"an na@linde.de", false},    {"a@b.de;c@d.de", false},  {"a@b.de,c@d.de", false},
                        {"a\u00a0b@linde.de", false}, {"ä@ö.de", true}};
  for (const Case& c : cases) EXPECT_EQ(is_email(c.text), c.ok) << c.text;
}

}  // namespace
}  // namespace pelora::domain
