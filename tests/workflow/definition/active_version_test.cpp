// A running case keeps its version's rules and shows the active version's
// presentation.
#include <gtest/gtest.h>

#include "fixture.hpp"
#include "workflow/definition/definition.hpp"

namespace pelora::workflow {
namespace {

Definition read(std::string_view text) {
  return test::read_definition(text);
}

// The case's version: a step with three fields, a staff field, a choice.
constexpr std::string_view kCase = R"({"id":"sf","version":1,"name":"Sterbefall",
  "fields":[
    {"key":"fahrer","label":"Fahrer","type":"ref","entity":"staff","prefill_from":"berater",
     "prefill_when":[{"when":[],"value":"x"}]},
    {"key":"helfer","label":"Helfer","type":"list","fields":[{"key":"helfer.p","label":"P","type":"ref","entity":"staff"}],
     "prefill_me":true,"prefill_from":"berater"},
    {"key":"abholung","label":"Abholung","type":"date_time","prefill_now":false},
    {"key":"termin","label":"Termin","type":"date","prefill_now":false}],
  "choices":[{"id":"erd","label":"Erde","summary":"alt","steps":["a"]}],
  "tasks":[{"id":"t1","title":"Alt"}],
  "notify":[{"id":"n1","text":"alt","on":{"step_done":"a"},"to":["x"]}],
  "steps":[
    {"id":"a","name":"Aufnahme","kind":"human_task","automation":"automatic","assignee_from":"fahrer",
     "fields":[{"path":"f1","required":true,"required_when":[{"field":"x"}],"page":"1"},
               {"path":"f2","required":false,"page":"1"},
               {"path":"f3","required":false,"page":"1"}]},
    {"id":"b","name":"Nur alt","kind":"milestone","automation":"automatic","fields":[{"path":"f1","required":false}]}]})";

// The active version: fields reordered and moved, one dropped and one added.
constexpr std::string_view kActive = R"({"id":"sf","version":2,"name":"Sterbefall neu",
  "fields":[
    {"key":"fahrer","label":"Fahrer","type":"ref","entity":"staff","prefill_me":true},
    {"key":"helfer","label":"Helfer","type":"list","fields":[{"key":"helfer.p","label":"P","type":"ref","entity":"staff"}],
     "prefill_me":false},
    {"key":"abholung","label":"Abholung","type":"date_time","prefill_now":true},
    {"key":"termin","label":"Termin","type":"date_time","prefill_now":true}],
  "choices":[{"id":"erd","label":"Erdbestattung","summary":"neu","steps":["z"]}],
  "tasks":[{"id":"t1","title":"Neu"},{"id":"t2","title":"Dazu"}],
  "notify":[{"id":"n2","text":"neu","on":{"field_set":"f1"},"to":["y"]}],
  "steps":[
    {"id":"a","name":"Aufnahme neu","kind":"milestone","automation":"human_required","family":{"label":"Familie"},
     "page_short_names":{"2":"Zwei"},
     "fields":[{"path":"f3","required":true,"page":"2","family_fill":true},
               {"path":"neu","required":true,"page":"2"},
               {"path":"f1","required":false,"page":"3"}]},
    {"id":"c","name":"Nur neu","kind":"milestone","automation":"automatic"}]})";

TEST(ActiveVersion, PresentationFromTheActiveVersionRulesFromTheCase) {
  const Definition v = read(kCase);
  const Definition a = read(kActive);
  const Definition m = v.with_active_version(a);

  EXPECT_EQ(m.version, 1u);
  EXPECT_EQ(m.name, "Sterbefall");
  EXPECT_EQ(m.tasks, v.tasks);
  EXPECT_EQ(m.notify, a.notify);
  EXPECT_EQ(m.choices[0].label, "Erdbestattung");
  EXPECT_EQ(m.choices[0].summary, "neu");
  EXPECT_EQ(m.choices[0].steps, v.choices[0].steps);

  ASSERT_EQ(m.steps.size(), 2u);
  const Step& s = m.steps[0];
  EXPECT_EQ(s.name, "Aufnahme neu");
  EXPECT_EQ(s.kind, StepKind::HumanTask);  // rules stay the case's
  EXPECT_EQ(s.assignee_from, std::nullopt);
  EXPECT_EQ(s.family, FamilyStep{"Familie"});
  EXPECT_EQ(s.page_short_names, a.steps[0].page_short_names);
  // A's order, without A's new field; f2 (gone from A) last, on A's last page.
  ASSERT_EQ(s.fields.size(), 3u);
  EXPECT_EQ(s.fields[0].path, "f3");
  EXPECT_FALSE(s.fields[0].required);
  EXPECT_EQ(s.fields[0].page, "2");
  EXPECT_TRUE(s.fields[0].family_fill);
  EXPECT_EQ(s.fields[1].path, "f1");
  EXPECT_TRUE(s.fields[1].required);
  EXPECT_EQ(s.fields[1].required_when.size(), 1u);
  EXPECT_EQ(s.fields[1].page, "3");
  EXPECT_EQ(s.fields[2].path, "f2");
  EXPECT_EQ(s.fields[2].page, "3");
  EXPECT_EQ(m.steps[1], v.steps[1]);  // a step the active version dropped

  // prefill_me switched on drops the other prefill settings; switched off keeps them.
  EXPECT_TRUE(m.fields[0].prefill_me);
  EXPECT_EQ(m.fields[0].prefill_from, std::nullopt);
  EXPECT_TRUE(m.fields[0].prefill_when.empty());
  EXPECT_FALSE(m.fields[1].prefill_me);
  EXPECT_EQ(m.fields[1].prefill_from, "berater");
  // prefill_now follows a field of the same type only.
  EXPECT_TRUE(m.fields[2].prefill_now);
  EXPECT_FALSE(m.fields[3].prefill_now);
}

TEST(ActiveVersion, AnotherDefinitionChangesNothing) {
  const Definition v = read(kCase);
  Definition other = read(kActive);
  other.id = "anders";
  EXPECT_EQ(v.with_active_version(other), v);
}

}  // namespace
}  // namespace pelora::workflow
