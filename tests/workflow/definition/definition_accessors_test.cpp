// What the services, the store and the engine ask of a definition.
#include <gtest/gtest.h>

#include "fixture.hpp"
#include "workflow/definition/definition.hpp"

namespace pelora::workflow {
namespace {

Definition read(std::string_view text) {
  return test::read_definition(text);
}

Definition read_file(const char* name) {
  return read(test::read_file(test::data_dir() / "records" / name));
}

struct Values {
  domain::FieldValues values;
  std::optional<domain::FieldValue> operator()(std::string_view key) const {
    return domain::field_values::get(values, key);
  }
};

TEST(DefinitionAccessors, TaskRulesComeFromDeadlinesOnlyWithoutTasks) {
  const Definition d = read_file("deadlines.json");
  const std::vector<TaskRule> rules = d.task_rules();
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[0].id, "deadline-0");
  EXPECT_EQ(rules[2].id, "deadline-2");
  EXPECT_EQ(rules[0].type, "frist");
  EXPECT_EQ(rules[0].title, "Vertrag unterschreiben lassen");
  EXPECT_EQ(rules[0].due, (Due{{"vertrag.datum"}, 72, true, std::nullopt, false}));
  EXPECT_EQ(rules[0].done_when, "vertrag.unterschrieben");
  EXPECT_TRUE(rules[0].done_in_time);
  EXPECT_EQ(rules[0].unless, "vertrag.storniert");
  EXPECT_EQ(rules[1].due->hours, 2147483647);  // 4294967295 hours, capped
  EXPECT_TRUE(rules[1].depends_on.empty());

  Definition both = d;
  both.tasks.push_back(TaskRule{.id = "eigene", .title = "Eigene Regel"});
  ASSERT_EQ(both.task_rules().size(), 1u);
  EXPECT_EQ(both.task_rules()[0].id, "eigene");
  EXPECT_TRUE(read_file("minimal.json").task_rules().empty());
}

TEST(DefinitionAccessors, TaskRuleFoundByTheKeyBeforeTheFirstColon) {
  const std::vector<TaskRule> rules = {{.id = "a", .title = "erste"},
                                       {.id = "a", .title = "zweite"},
                                       {.id = "", .title = "leer"},
                                       {.id = "b:c", .title = "mit Doppelpunkt"}};
  struct Row {
    std::string_view key;
    const char* title;  // null: no rule
  };
  for (const Row& row : {Row{"a", "erste"}, Row{"a:1", "erste"}, Row{"a:1:2", "erste"}, Row{":x", "leer"},
                         Row{"b:c", nullptr}, Row{"z", nullptr}}) {
    SCOPED_TRACE(row.key);
    const TaskRule* r = Definition::task_rule(rules, row.key);
    if (!row.title) {
      EXPECT_EQ(r, nullptr);
      continue;
    }
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->title, row.title);
  }
}

TEST(DefinitionAccessors, StepsSchemaAndCoronerPair) {
  const Definition d = read(test::read_file(test::data_dir() / "bestattungshaus.json"));
  ASSERT_NE(d.step("beratung"), nullptr);
  EXPECT_EQ(d.step("beratung")->name, "Beratungsgespräch führen");
  EXPECT_EQ(d.step("Beratung"), nullptr);
  const domain::Schema schema = d.field_schema();
  ASSERT_NE(schema.field("relatives"), nullptr);
  EXPECT_EQ(schema.field("relatives")->fields.size(), 4u);

  // The declared pair wins over the coroner field; the field alone gives
  // "krematorium"; neither gives none.
  EXPECT_EQ(d.coroner_pair(), (std::pair<std::string, std::string>{"cremation.coroner_where", "vor_ort"}));
  Definition no_pair = d;
  no_pair.coroner_on_site.reset();
  EXPECT_EQ(no_pair.coroner_pair(), (std::pair<std::string, std::string>{"cremation.coroner_where", "krematorium"}));
  EXPECT_EQ(read_file("minimal.json").coroner_pair(), std::nullopt);
}

TEST(DefinitionAccessors, SendAfterFlag) {
  TaskRule rule{.id = "r", .title = "R"};
  Values none;
  EXPECT_TRUE(rule.flag_holds(none));
  rule.send_after = "notice.sent";
  EXPECT_FALSE(rule.flag_holds(none));
  Values no{{{"notice.sent", domain::FieldValue::boolean(false)}}};
  Values yes{{{"notice.sent", domain::FieldValue::boolean(true)}}};
  Values text{{{"notice.sent", domain::FieldValue::text("irgendwas")}}};
  EXPECT_FALSE(rule.flag_holds(no));
  EXPECT_TRUE(rule.flag_holds(yes));
  EXPECT_TRUE(rule.flag_holds(text));
}

TEST(DefinitionAccessors, ConditionsOfStepsDocumentsAndStepFields) {
  const Definition d = read_file("conditions.json");
  Values ja{{{"g", domain::FieldValue::text("ja")}}};
  Values nein{{{"g", domain::FieldValue::text("nein")}}};
  Values empty;
  EXPECT_EQ(d.documents[0].applies(ja), domain::ConditionResult::Holds);
  EXPECT_EQ(d.documents[0].applies(nein), domain::ConditionResult::Fails);
  EXPECT_EQ(d.steps[0].applies(empty), domain::ConditionResult::Holds);  // no conditions

  StepField f{.path = "p", .required = true, .required_when = {Applicability{.field = "g", .one_of = {"ja"}}}};
  EXPECT_TRUE(f.required_when_holds(ja));
  EXPECT_FALSE(f.required_when_holds(nein));
  EXPECT_FALSE(f.required_when_holds(empty));  // undecided
}

TEST(DefinitionAccessors, UnreferencedChoiceFields) {
  const Definition d = read(test::read_file(test::data_dir() / "bestattungshaus.json"));
  // Named only by its own key and as a step field's path.
  const std::set<std::string> unreferenced = d.unreferenced_choice_fields();
  EXPECT_TRUE(unreferenced.contains("invoice.open_choice"));
  EXPECT_FALSE(unreferenced.contains("burial.kind"));          // named in conditions
  EXPECT_FALSE(unreferenced.contains("burial.grave_kind"));    // options from a place
  EXPECT_FALSE(unreferenced.contains("registry.choice"));      // an option with a place
  EXPECT_FALSE(unreferenced.contains("deceased.first_name"));  // no choice
  EXPECT_TRUE(read_file("minimal.json").unreferenced_choice_fields().empty());
}

TEST(StepMissingFields, RequiredVisibleAndUnfilledInFieldOrder) {
  const Definition d = test::read_definition(R"({"id":"d","version":1,"name":"N",
    "fields":[{"key":"art","label":"Art","type":"choice","options":[{"key":"offen","label":"Offen","leaves_open":true},{"key":"erd","label":"Erde"}]},
              {"key":"versteckt","label":"V","type":"text","visible_when":[{"field":"art","one_of":["erd"]}]}],
    "steps":[{"id":"s","name":"S","kind":"human_task","automation":"automatic","fields":[
      {"path":"frei","required":false},
      {"path":"art","required":true},
      {"path":"bedingt","required":true,"required_when":[{"field":"zz","one_of":["ja"]}]},
      {"path":"versteckt","required":true},
      {"path":"fehlt","required":true},
      {"path":"da","required":true}]}]})");
  const domain::Schema schema = d.field_schema();
  const Step& step = d.steps[0];
  Values values{{{"art", domain::FieldValue::text("offen")}, {"da", domain::FieldValue::text("x")}}};
  // `art` leaves the field open; `bedingt` is undecided; `versteckt` is hidden.
  EXPECT_EQ(step.missing_fields(values, schema), (std::vector<std::string>{"art", "fehlt"}));
  std::size_t cursor = 0;
  EXPECT_EQ(step.next_missing_field(cursor, values, schema), "art");
  EXPECT_EQ(cursor, 2u);
  EXPECT_EQ(step.next_missing_field(cursor, values, schema), "fehlt");
  EXPECT_EQ(step.next_missing_field(cursor, values, schema), std::nullopt);
  EXPECT_EQ(cursor, step.fields.size());

  Values chosen{{{"art", domain::FieldValue::text("erd")},
                 {"fehlt", domain::FieldValue::text("x")},
                 {"da", domain::FieldValue::text("x")}}};
  EXPECT_EQ(step.missing_fields(chosen, schema), (std::vector<std::string>{"versteckt"}));
}

TEST(StepFieldTexts, EnteredDeclaredFieldsByCaptionEachOnce) {
  const Definition d = test::read_definition(R"({"id":"d","version":1,"name":"N",
    "fields":[{"key":"art","label":"Bestattungsart","type":"choice","options":[{"key":"erd","label":"Erde"}]},
              {"key":"ort","label":"Ort","type":"text","label_when":[{"when":[{"field":"art","one_of":["erd"]}],"label":"Friedhof"}]},
              {"key":"ort2","label":"Friedhof","type":"text"},
              {"key":"nur_lesen","label":"Nur lesen","type":"text"}],
    "steps":[{"id":"s","name":"S","kind":"human_task","automation":"human_required","fields":[
      {"path":"nur_lesen","required":false,"read_only":true},
      {"path":"ort","required":false},
      {"path":"nicht_deklariert","required":true},
      {"path":"art","required":true},
      {"path":"ort2","required":false}]}]})");
  const domain::Schema schema = d.field_schema();
  const Step& step = d.steps[0];
  Values empty;
  EXPECT_EQ(step.field_texts(schema, empty), (std::vector<std::string>{"Ort", "Bestattungsart", "Friedhof"}));
  // The caption follows the case: `ort` is then called like `ort2`, which adds nothing.
  Values erd{{{"art", domain::FieldValue::text("erd")}}};
  EXPECT_EQ(step.field_texts(schema, erd), (std::vector<std::string>{"Friedhof", "Bestattungsart"}));
}

}  // namespace
}  // namespace pelora::workflow
