// A whole case walked through the realistic definition: after each change the
// watched steps, the rule tasks and the documents are checked against tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/workflow/engine/engine_world.hpp"
#include "tests/workflow/time_text.hpp"

namespace pelora::workflow::engine {
namespace {

using domain::FieldValue;
using S = StepState;
using TS = TaskStatus;
namespace ev = store::case_events;

FieldValue at(std::string_view text) {
  return FieldValue::date_time(workflow::test::at(text));
}

struct Walk : test::CaseWorld {
  Walk() : CaseWorld(workflow::test::read_file(workflow::test::data_dir() / "bestattungshaus.json")) {
    region = *domain::HolidayRegion::parse("HE");
    places["fh-nord"] = {"aushub", "urnengrab", "schmuck"};
  }

  void expect_steps(const std::map<std::string, S>& watched) const {
    for (const auto& [id, state] : watched) EXPECT_EQ(steps.at(id), state) << id;
  }

  struct Task {
    TS status;
    std::optional<std::string> due;
    std::vector<std::string> staff = {};
    bool closed_by_rule = false;
  };
  void expect_tasks(const std::map<std::string, Task>& expected) const {
    std::vector<std::string> keys;
    for (const auto& [key, task] : tasks) keys.push_back(key);
    std::vector<std::string> expected_keys;
    for (const auto& [key, task] : expected) expected_keys.push_back(key);
    ASSERT_EQ(keys, expected_keys);
    for (const auto& [key, want] : expected) {
      const rules::TaskEntry& got = tasks.at(key);
      EXPECT_EQ(got.status, want.status) << key;
      EXPECT_EQ(got.due_at, want.due) << key;
      EXPECT_EQ(got.assignee_ids, want.staff) << key;
      EXPECT_EQ(got.closed_by_rule, want.closed_by_rule) << key;
    }
  }
};

constexpr std::string_view kFristDue = "2024-04-04T18:00:00+02:00";  // 3 working days after Good Friday in Hesse

TEST(CaseWalk, ThroughTheFuneralHomesProcess) {
  Walk w;
  w.values.emplace("deceased.death_date", at("2024-03-29T14:00:00+01:00"));
  w.values.emplace("burial.kind", FieldValue::text("erd"));
  ASSERT_TRUE(w.event(ev::CaseCreated{"sterbefall-hessen", 7}).has_value());
  w.expect_steps({{"erstkontakt", S::ready},
                  {"sterbefall_erfassen", S::inactive},
                  {"ueberfuehrung_planen", S::ready},
                  {"beratung_termin", S::inactive},
                  {"friedhof_anfragen", S::ready},
                  {"abschluss", S::completed}});
  w.expect_tasks({{"standesamt", {TS::open, std::string(kFristDue)}}});
  EXPECT_TRUE(w.documents.empty());

  // The transfer task waits for the place it starts from; it takes its driver.
  w.set("transfer.from", FieldValue::ref("kh-1"));
  w.set("transfer.driver", FieldValue::ref("p-anna"));
  w.expect_tasks({{"standesamt", {TS::open, std::string(kFristDue)}},
                  {"ueberfuehrung-planen", {TS::open, "2024-03-29T18:00:00+01:00", {"p-anna"}}}});
  w.set("transfer.at", at("2024-03-29T17:30:00+01:00"));
  EXPECT_TRUE(w.tasks.at("ueberfuehrung-planen").closed_by_rule);

  // The automatic planning step has its field but waits for the case record.
  w.set("deceased.health_insurance", FieldValue::text("AOK"));
  w.expect_steps({{"ueberfuehrung_planen", S::ready}});
  ASSERT_TRUE(w.event(ev::TaskCompleted{"erstkontakt"}).has_value());
  w.expect_steps({{"erstkontakt", S::completed}, {"sterbefall_erfassen", S::ready}});
  auto refused = w.event(ev::TaskCompleted{"sterbefall_erfassen"});
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().message(),
            "step `sterbefall_erfassen` cannot be completed, missing fields: [\"deceased.death_place\"]");
  w.set("deceased.death_place", FieldValue::text("Klinikum Frankfurt"));
  ASSERT_TRUE(w.event(ev::TaskCompleted{"sterbefall_erfassen"}).has_value());
  w.expect_steps({{"sterbefall_erfassen", S::completed}, {"ueberfuehrung_planen", S::completed}});

  // Handed in a day late the deadline stays open; in time it closes itself.
  w.set("registry.handed_in", FieldValue::date({2024, 4, 5}));
  EXPECT_EQ(w.tasks.at("standesamt").status, TS::open);
  w.set("registry.handed_in", FieldValue::date({2024, 4, 4}));
  EXPECT_EQ(w.tasks.at("standesamt").status, TS::completed);

  // One grave task per work of the cemetery, the urn grave left out.
  w.set("burial.cemetery", FieldValue::ref("fh-nord"));
  w.expect_tasks({{"grab:aushub", {TS::open, std::nullopt}},
                  {"grab:schmuck", {TS::open, std::nullopt}},
                  {"standesamt", {TS::completed, std::string(kFristDue), {}, true}},
                  {"ueberfuehrung-planen", {TS::completed, "2024-03-29T18:00:00+01:00", {"p-anna"}, true}}});

  // The power of attorney is made once the client is known not to be the spouse.
  w.set("client.relation", FieldValue::text("kind"));
  EXPECT_EQ(w.documents, (std::set<std::string, std::less<>>{"vollmacht"}));

  // A burial at sea: the steps that do not apply to it leave, finished ones stay.
  w.set("burial.kind", FieldValue::text("see"));
  w.expect_steps({{"erstkontakt", S::completed},
                  {"friedhof_anfragen", S::not_applicable},
                  {"beratung_termin", S::not_applicable}});

  // Its paper taken back, the deadline reopens; then the death date moves to
  // the Friday before the autumn change and only the open task's due time
  // moves, three working days on.
  w.set("registry.handed_in", std::nullopt);
  EXPECT_EQ(w.tasks.at("standesamt").status, TS::open);
  const auto before = w.values;
  w.values.insert_or_assign("deceased.death_date", at("2024-10-25T10:00:00+02:00"));
  const auto old_lookup = [&](std::string_view key) { return domain::field_values::get(before, key); };
  const auto new_lookup = [&](std::string_view key) { return w.get(key); };
  EXPECT_EQ(tasks_with_changed_due(w.definition, old_lookup, new_lookup, w.tasks, w.region),
            std::vector<std::string>{"standesamt"});
  w.event(ev::CaseDataUpdated{{"deceased.death_date"}});
  w.expect_tasks({{"grab:aushub", {TS::open, std::nullopt}},
                  {"grab:schmuck", {TS::open, std::nullopt}},
                  {"standesamt", {TS::open, "2024-10-30T18:00:00+01:00"}},
                  {"ueberfuehrung-planen", {TS::completed, "2024-03-29T18:00:00+01:00", {"p-anna"}, true}}});
}

// The same case and definition give the same changes whatever the order of
// the declared fields and whatever logical time the caller gives.
TEST(CaseWalk, EvaluationIsDeterministic) {
  Walk w;
  w.values.emplace("deceased.death_date", at("2024-03-29T14:00:00+01:00"));
  w.values.emplace("burial.kind", FieldValue::text("erd"));
  w.values.emplace("transfer.from", FieldValue::ref("kh-1"));
  w.values.emplace("burial.cemetery", FieldValue::ref("fh-nord"));
  w.values.emplace("client.relation", FieldValue::text("kind"));
  Walk shuffled;
  shuffled.values = w.values;
  std::mt19937 random(7);
  std::shuffle(shuffled.definition.fields.begin(), shuffled.definition.fields.end(), random);
  shuffled.clock = 1000;
  auto first = w.event(ev::CaseCreated{"sterbefall-hessen", 7});
  auto second = shuffled.event(ev::CaseCreated{"sterbefall-hessen", 7});
  ASSERT_TRUE(first.has_value() && second.has_value());
  EXPECT_FALSE(first->empty());
  EXPECT_EQ(*first, *second);
  EXPECT_EQ(w.steps, shuffled.steps);
  EXPECT_EQ(w.tasks, shuffled.tasks);
}

}  // namespace
}  // namespace pelora::workflow::engine
