#include "domain/schema/field_decl_json.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"
#include "support/json/strict.hpp"

namespace pelora::domain {
namespace {

TEST(FieldDeclJson, ReadsADeclarationWithItsSubRecords) {
  auto d = json::from_text<FieldDecl>(R"({
    "key": "transfer.rows", "label": "Fahrten", "type": "list",
    "fields": [{"key": "place", "label": "Ort", "type": "ref", "entity": "location"}],
    "rows": {"at": "at", "done": null, "calendar": {"title": "Fahrt", "group": "rot", "minutes": 30}},
    "options": [{"key": "a", "label": "A", "leaves_open": true, "reads_id": {"last_name": "deceased.last_name"}}],
    "visible_when": [{"field": "x", "not_one_of": ["n"]}],
    "prefill_after_minutes": 15, "tone": "warn", "shows": "case_payer", "mail_queue": false,
    "chain_deadline": {"of": "application", "documents": ["Antrag"]},
    "parish_from": {"town_of": "t", "confession_of": "c", "confessions": {"rk": "katholisch"}},
    "unknown_key": 1
  })");
  ASSERT_TRUE(d) << d.error().to_string();
  EXPECT_EQ(d->type, FieldKind::List);
  ASSERT_EQ(d->fields.size(), 1u);
  EXPECT_EQ(d->fields[0].entity, RefEntity::Location);
  ASSERT_TRUE(d->rows);
  EXPECT_EQ(d->rows->calendar.color, CalendarColor::Rot);
  EXPECT_EQ(d->rows->calendar.minutes, 30u);
  EXPECT_TRUE(d->options[0].leaves_open);
  EXPECT_EQ(d->options[0].reads_id->last_name, "deceased.last_name");
  EXPECT_EQ(d->prefill_after_minutes, 15u);
  EXPECT_EQ(d->shows, FieldShows::CasePayer);
  EXPECT_EQ(d->mail_queue, false);
  EXPECT_EQ(d->chain_deadline->of, ChainDeadlineOf::Application);
  EXPECT_EQ(d->parish_from->confessions.at("rk"), "katholisch");
  EXPECT_EQ(d->group, "");

  auto again = json::from_text<FieldDecl>(json::to_text(*d));
  ASSERT_TRUE(again) << again.error().to_string();
  EXPECT_EQ(*again, *d);
}

TEST(FieldDeclJson, RequiredKeysAndWords) {
  for (std::string_view bad :
       {R"({"label":"L","type":"text"})", R"({"key":"k","type":"text"})", R"({"key":"k","label":"L"})",
        R"({"key":"k","label":"L","type":"Text"})", R"({"key":"k","label":"L","type":"text","calendar":{"title":"t"}})",
        R"({"key":"k","label":"L","type":"text","calendar":{"title":"t","color":"feier","group":"rot"}})"}) {
    EXPECT_FALSE(json::from_text<FieldDecl>(bad)) << bad;
  }
  auto minimal = json::from_text<FieldDecl>(R"({"key":"k","label":"L","type":"text"})");
  ASSERT_TRUE(minimal);
  EXPECT_EQ(json::to_text(*minimal), R"({"key":"k","label":"L","group":"","type":"text"})");
}

TEST(FieldDeclJson, CalendarColoursAcceptTheOlderWords) {
  auto mark = json::from_text<CalendarMark>(R"({"title":"t","group":"feier"})");
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->color, CalendarColor::Violett);
  EXPECT_EQ(json::to_text(*mark), R"({"title":"t","color":"violett"})");
  auto bad = json::from_text<CalendarMark>(R"({"title":"t","color":"lila"})");
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().message.find("`blau`, `ueberfuehrung`, `beratung`, `gruen`, `feier`"), std::string::npos)
      << bad.error().message;
}

TEST(FieldDeclJson, StrictReadNamesAMisspelledKeyAtItsPlace) {
  const std::string text =
      "[\n"
      "  {\"key\": \"a\", \"label\": \"A\", \"type\": \"text\"},\n"
      "  {\"key\": \"b\", \"label\": \"B\", \"type\": \"text\"},\n"
      "  {\"key\": \"c\", \"lable\": \"C\", \"type\": \"text\"}\n"
      "]";
  EXPECT_TRUE(json::from_text<std::vector<FieldDecl>>(text).has_value() == false);  // `label` is missing
  auto strict = json::from_text_strict<std::vector<FieldDecl>>(text);
  ASSERT_FALSE(strict);
  EXPECT_EQ(strict.error().message, "unknown field `lable`");
  EXPECT_EQ(strict.error().line, 4u);
}

}  // namespace
}  // namespace pelora::domain
