#include "domain/schema/schema_values.hpp"

#include <gtest/gtest.h>

#include "../cases/test_values.hpp"
#include "domain/schema/schema.hpp"

namespace pelora::domain {
namespace {
using namespace testing;

struct Values {
  FieldValues v;
  std::optional<FieldValue> operator()(std::string_view key) const { return field_values::get(v, key); }
};

TEST(Placeholders, NamesAndFailures) {
  using Names = std::optional<std::vector<std::string>>;
  struct Case {
    std::string_view text;
    Names expected;
  };
  const Case cases[] = {
      {"Am {ceremony.at} um", Names{{"ceremony.at"}}},
      {"{ a }{}", Names{{"a", ""}}},
      {"no braces", Names{std::vector<std::string>{}}},
      {"a } b", std::nullopt},
      {"{a} } {b}", std::nullopt},
      {"{a {b}", std::nullopt},
      {"{a", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(placeholders(c.text), c.expected) << c.text;
}

TEST(Placeholders, FillFromTheCase) {
  FieldDecl kind;
  kind.key = "kind";
  kind.type = FieldKind::Choice;
  kind.options = {{"erd", "Erdbestattung"}};
  FieldDecl odd = kind;
  odd.key = "odd";
  Schema s({kind, odd});
  Values v{{{"name", txt(" Anna ")}, {"kind", txt("erd")}, {"blank", txt(" ")}, {"r", ref("x")}, {"odd", txt("see")}}};
  struct Case {
    std::string_view text;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"Für { name }: {kind}.", "Für Anna: Erdbestattung."},
      {"  {name}  ", "Anna"},
      {"x {blank}", std::nullopt},
      {"x {r}", std::nullopt},
      {"x {missing}", std::nullopt},
      {"x {odd}", std::nullopt},
      {"x } {name}", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(s.fill_placeholders(c.text, v), c.expected) << c.text;
}

TEST(Slug, WordsJoinedByHyphens) {
  struct Case {
    std::string_view in, out;
  };
  const Case cases[] = {{"Grab-  Kreuz Ä!", "grab-kreuz-ae"},
                        {"Straße", "strasse"},
                        {"  Über  alles ", "ueber-alles"},
                        {"Café Nr 7", "caf-nr-7"},
                        {"ÖL", "oel"},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(slug(c.in), c.out) << c.in;
}

TEST(OptionsLookup, ByKeyOrLabel) {
  std::vector<ChoiceOption> options = {{"grab-kreuz", "Holzkreuz"}, {"stein", "  Grabstein "}};
  EXPECT_EQ(options::find_by_key_or_label(options, " GRAB kreuz "), &options[0]);
  EXPECT_EQ(options::find_by_key_or_label(options, "grabSTEIN"), &options[1]);
  EXPECT_EQ(options::find_by_key_or_label(options, "Urne"), nullptr);
}

TEST(RuleKeys, FromOneOfValuesOrLabel) {
  Applicability a;
  a.field = "f";
  a.one_of = {"erd", true};
  Applicability alt;
  alt.field = "g";
  alt.one_of = {json::Value(5)};
  a.or_ = {alt};
  EXPECT_EQ(rule_key(LabelRule{{a}, "x"}), "erd+true+5");
  EXPECT_EQ(rule_key(LabelRule{{}, "Feier am Grab"}), "feier-am-grab");
  EXPECT_EQ(rule_key_text("x"), "rule:x");

  CalendarMark mark;
  mark.title = "Termin";
  Applicability is_erd;
  is_erd.field = "k";
  is_erd.one_of = {"erd"};
  mark.title_when = {{{is_erd}, "Beisetzung"}};
  Values v{{{"k", txt("erd")}}};
  EXPECT_EQ(mark.title_for(v), "Beisetzung");
  EXPECT_EQ(mark.title_rule_key(v), "erd");
  EXPECT_EQ(mark.title_for(Values{}), "Termin");
  EXPECT_EQ(mark.title_rule_key(Values{}), "");
  EXPECT_FALSE(mark.speech_applies(v));
  const Rotation three{{"a", "b", "c"}};
  EXPECT_EQ(*three.pick(7), "b");
  EXPECT_EQ(Rotation{}.pick(1), nullptr);
  EXPECT_EQ(parse_calendar_color("tuerkis"), CalendarColor::Tuerkis);
  EXPECT_EQ(parse_calendar_color("feier"), std::nullopt);
}

TEST(Warnings, DateTimeBeforeTheLatestNamedField) {
  FieldDecl ceremony;
  ceremony.key = "ceremony.at";
  ceremony.type = FieldKind::DateTime;
  ceremony.warn_before = WarnBefore{{"transfer.at", "burial.at"}, "zu früh", {{"burial.at", "vor der Beisetzung"}}};
  Schema s({ceremony});
  Values v{{{"ceremony.at", at(2025, 5, 5, 10, 0)}, {"transfer.at", at(2025, 5, 5, 10, 1)}}};
  EXPECT_EQ(s.warning_for("ceremony.at", v), "zu früh");
  v.v["burial.at"] = at(2025, 5, 5, 10, 1);
  EXPECT_EQ(s.warning_for("ceremony.at", v), "vor der Beisetzung");
  v.v["ceremony.at"] = at(2025, 5, 5, 10, 1);
  EXPECT_EQ(s.warning_for("ceremony.at", v), std::nullopt);
  EXPECT_EQ(s.warning_for("transfer.at", v), std::nullopt);
}

TEST(AppointmentRows, LatestCompletedRowPlace) {
  FieldDecl place;
  place.key = "place";
  place.type = FieldKind::Ref;
  place.entity = RefEntity::Location;
  FieldDecl trips;
  trips.key = "trips";
  trips.type = FieldKind::List;
  trips.rows = RowAppointments{"at", "done", {}};
  trips.fields = {place};
  Schema s({trips});
  Values v{{{"trips", rows({
                          row("1", {{"done", at(2025, 1, 2, 9, 0)}, {"place", ref("late")}}),
                          row("2", {{"done", txt("ja")}, {"at", at(2025, 1, 1, 9, 0)}, {"place", ref("early")}}),
                          row("3", {{"done", txt("ja")}, {"place", ref("untimed")}}),
                          row("4", {{"at", at(2025, 1, 3, 9, 0)}, {"place", ref("not-done")}}),
                          row("5", {{"done", at(2025, 1, 4, 9, 0)}}),
                      })}}};
  EXPECT_EQ(s.last_done_row_place(v), "late");
  EXPECT_EQ(s.last_done_row_place(Values{}), std::nullopt);
}

}  // namespace
}  // namespace pelora::domain
