// Both readings of every definition document give the same definition, and
// what is written reads back as the same definition.
#include <gtest/gtest.h>

#include "fixture.hpp"
#include "support/json/json.hpp"
#include "workflow/definition/definition.hpp"

namespace pelora::workflow {
namespace {

using test::definition_documents;
using test::read_file;

Definition read_both(const std::string& text) {
  auto lenient = Definition::from_json(text);
  auto strict = Definition::deserialize(text);
  EXPECT_TRUE(lenient.has_value()) << (lenient ? "" : lenient.error().to_string());
  EXPECT_TRUE(strict.has_value()) << (strict ? "" : strict.error().to_string());
  if (!lenient || !strict) return {};
  EXPECT_TRUE(*lenient == *strict);
  return std::move(*strict);
}

TEST(DefinitionReading, BothReadingsAgreeAndWritingReadsBack) {
  for (const auto& path : definition_documents()) {
    SCOPED_TRACE(path.filename().string());
    const Definition d = read_both(read_file(path));
    const std::string written = d.to_json_text();
    const Definition again = read_both(written);
    EXPECT_TRUE(again == d);
    EXPECT_EQ(again.to_json_text(), written);
    // The written value is the written text with its keys in byte order.
    EXPECT_EQ(d.to_json_value(), *json::parse(written));
  }
}

TEST(DefinitionReading, RealisticDefinitionHoldsItsRecords) {
  const Definition d = read_both(read_file(test::data_dir() / "bestattungshaus.json"));
  EXPECT_EQ(d.process, "sterbefall");
  EXPECT_GE(d.steps.size(), 40u);
  ASSERT_TRUE(d.requests.has_value());
  EXPECT_EQ(d.requests->options->words.freed, "Der Termin {termin} ist wieder frei.");
  // `parked` is kept as given, its object keys in byte order.
  EXPECT_EQ(json::to_text(*d.requests->parked), R"({"liste":[1,2.5,null,true],"notiz":"alte Einstellung"})");
  EXPECT_EQ(d.requests->parties[0].apart_to, PartyMailTo::Recipients);
  // The old colour words read as their colours.
  const auto* transfer = domain::fields::find(d.fields, "transfer.at");
  ASSERT_NE(transfer, nullptr);
  EXPECT_EQ(transfer->calendar->color, domain::CalendarColor::Blau);
  EXPECT_EQ(d.notify[2].on.kind(), NotifyOn::Kind::Before);
}

TEST(DefinitionReading, ShortFormsFoldIntoDependencies) {
  const Definition d = read_both(read_file(test::data_dir() / "records" / "conditions.json"));
  ASSERT_EQ(d.steps.size(), 3u);
  // `ready_when` alone becomes one hard dependency with the conditions in order.
  ASSERT_EQ(d.steps[0].depends_on.size(), 1u);
  const Dependency& hard = d.steps[0].depends_on[0];
  EXPECT_EQ(hard.kind, DepKind::Hard);
  EXPECT_FALSE(hard.by.has_value());
  ASSERT_EQ(hard.all_of.size(), 11u);
  EXPECT_EQ(hard.all_of[0].key()->kind(), ConditionKey::Kind::Never);
  EXPECT_EQ(hard.all_of[1].key()->kind(), ConditionKey::Kind::Never);
  EXPECT_EQ(hard.all_of[5].key()->kind(), ConditionKey::Kind::Task);
  EXPECT_EQ(hard.all_of[5].key()->text(), "t:1");
  EXPECT_EQ(hard.all_of[6].field_condition()->one_of.size(), 7u);
  EXPECT_EQ(hard.all_of[7].field_condition()->or_.size(), 2u);
  EXPECT_EQ(hard.all_of[9].leaves().size(), 1u);
  EXPECT_EQ(hard.all_of[10].field_condition()->field, "n");  // array form of a field condition
  // A `depends_on` of null counts as not given; an empty one wins.
  EXPECT_EQ(d.steps[1].depends_on.size(), 1u);
  EXPECT_TRUE(d.steps[2].depends_on.empty());

  const Definition rules = read_both(read_file(test::data_dir() / "bestattungshaus.json"));
  const TaskRule& waits = rules.tasks[0];
  ASSERT_EQ(waits.depends_on.size(), 1u);
  EXPECT_EQ(waits.depends_on[0].kind, DepKind::Trigger);
  ASSERT_EQ(waits.depends_on[0].all_of.size(), 1u);
  EXPECT_EQ(waits.depends_on[0].all_of[0].key()->kind(), ConditionKey::Kind::FieldPresent);
  EXPECT_EQ(waits.depends_on[0].all_of[0].key()->text(), "transfer.from");
  // Written back, neither short form appears.
  EXPECT_EQ(json::to_text(rules.tasks).find("\"waits_for\""), std::string::npos);
  EXPECT_EQ(json::to_text(rules.steps).find("\"ready_when\""), std::string::npos);
}

TEST(DefinitionReading, WrittenFormLeavesOutWhatIsAbsent) {
  const Definition minimal = read_both(read_file(test::data_dir() / "records" / "minimal.json"));
  EXPECT_EQ(json::to_text(minimal.to_json_value()),
            R"({"choices":[],"documents":[],"fields":[],"id":"leer","name":"Leere Vorlage","steps":[],"version":0})");

  auto d = Definition::from_json(R"({"id":"d","version":1,"name":"N","process":"Sterbefall","steps":[
    {"id":"s","name":"S","kind":"milestone","automation":"automatic","applies_when":[{"field":"a"}],
     "fields":[{"path":"p","required":false}]}],
    "tasks":[{"id":"t","title":"T","due":{"from":["a"],"hours":-3,"workdays":0}}],
    "documents":[{"id":"x","name":"X","template":"x","fields":[]}],
    "case_badges":[{"text":"B","when":[]}]})");
  ASSERT_TRUE(d.has_value()) << d.error().to_string();
  EXPECT_EQ(json::to_text(d->to_json_value()),
            R"({"case_badges":[{"text":"B","when":[]}],"choices":[],)"
            R"("documents":[{"created_when":[],"fields":[],"id":"x","name":"X","template":"x"}],"fields":[],"id":"d",)"
            R"("name":"N","process":"Sterbefall","steps":[{"applies_when":[{"field":"a","one_of":[]}],)"
            R"("automation":"automatic","fields":[{"path":"p","required":false,"required_to_save":false}],)"
            R"("id":"s","kind":"milestone","name":"S"}],)"
            R"("tasks":[{"due":{"from":["a"],"hours":-3,"skip_sundays":false,"workdays":0},"id":"t","title":"T"}],)"
            R"("version":1})");
}

}  // namespace
}  // namespace pelora::workflow
