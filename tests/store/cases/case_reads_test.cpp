#include "store/cases/case_reads.hpp"

#include <gtest/gtest.h>

#include "domain/rights/rights_json.hpp"
#include "store/tasks/task_rows.hpp"
#include "support/json/json.hpp"
#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;
using testing::ref_value;
using testing::text_value;

using CaseReadsTest = CaseStoreTest;

TEST_F(CaseReadsTest, FieldTextsByKind) {
  add_case("c1", "2026-03-01T10:00:00Z",
           {{"text", text_value("Meier")},
            {"ref", ref_value("b1")},
            {"date", R"({"type":"date","value":"2026-03-01"})"},
            {"none", R"({"type":"none"})"},
            {"blank", R"({"type":"text","value":" \t "})"},
            {"nbsp", text_value("\xC2\xA0")},
            {"broken", "{\"type\":"}});
  struct Row {
    const char* key;
    std::optional<std::string> text, plain, filled;
  };
  const Row rows[] = {
      {"text", "Meier", "Meier", "Meier"},
      {"ref", "b1", std::nullopt, std::nullopt},
      {"date", std::nullopt, std::nullopt, std::nullopt},
      {"none", std::nullopt, std::nullopt, std::nullopt},
      {"blank", " \t ", " \t ", std::nullopt},
      {"nbsp", "\xC2\xA0", "\xC2\xA0", std::nullopt},
      {"missing", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(case_field_text(c(), kTenant, "c1", r.key).value(), r.text) << r.key;
    EXPECT_EQ(case_field_plain_text(c(), kTenant, "c1", r.key).value(), r.plain) << r.key;
    EXPECT_EQ(case_field_filled_text(c(), kTenant, "c1", r.key).value(), r.filled) << r.key;
  }
  for (auto* read : {&case_field_text, &case_field_plain_text, &case_field_filled_text}) {
    auto r = (*read)(c(), kTenant, "c1", "broken");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().code(), ErrorCode::Encoding);
  }
}

TEST_F(CaseReadsTest, LabelPartsAndFlags) {
  add_case("c1", "2026-03-01T10:00:00Z",
           {{"deceased.last_name", text_value("Meier")},
            {"yes", R"({"type":"bool","value":true})"},
            {"no", R"({"type":"bool","value":false})"},
            {"textual", text_value("true")}},
           "sterbefall", std::string("26-0001"));
  add_case("c2", "2026-03-01T10:00:00Z", {{"place", ref_value("b1")}});
  EXPECT_EQ(case_label_parts(store(), kTenant, "c1", "yes").value(),
            (CaseLabelParts{"26-0001", "Meier", std::nullopt}));
  EXPECT_EQ(case_label_parts(store(), kTenant, "c2", "place").value(),
            (CaseLabelParts{std::nullopt, std::nullopt, "b1"}));
  EXPECT_EQ(case_label_parts(store(), kTenant, "nope", "x").value(), CaseLabelParts{});
  for (auto [key, want] : {std::pair{"yes", true}, {"no", false}, {"textual", false}, {"missing", false}})
    EXPECT_EQ(case_flag(store(), kTenant, "c1", key).value(), want) << key;
  EXPECT_EQ(case_flag(store(), kTenant, "unknown", "yes").value(), false);
  EXPECT_EQ(case_label_parts(store(), "t2", "c1", "x").error().code(), ErrorCode::TenantMismatch);
}

TEST_F(CaseReadsTest, FieldChangeTimesAndMailingsAreAccessChecked) {
  add_case("c1", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b2")}});
  add_event("c1", 2, "case_data_updated", R"({"changed":["a","b"]})", "2026-03-02T00:00:00Z",
            std::string("2026-03-01T23:00:00Z"));
  add_event("c1", 1, "case_data_updated", R"({"changed":["a"]})", "2026-03-01T12:00:00Z");
  add_event("c1", 3, "case_data_updated", R"({"changed":["b"]})", "2026-03-03T00:00:00Z");
  add_event("c1", 4, "attachment_mailed", R"({"attachment_id":"a1","place":"p1","to":"x@y.de"})");
  EXPECT_EQ(field_change_times(store(), kTenant, "c1", "a").value(),
            (std::vector<std::string>{"2026-03-01T12:00:00Z", "2026-03-01T23:00:00Z"}));
  EXPECT_EQ(attachment_mailings(store(), kTenant, "c1").value(),
            (std::vector<AttachmentMailing>{{"a1", "p1", "x@y.de", "2026-03-01T10:00:00Z", "anna"}}));
  sign_in_firm("anna", {{domain::Area::Faelle, "sehen"}});
  EXPECT_EQ(field_change_times(store(), kTenant, "c1", "a").error().code(), ErrorCode::UnknownCase);
  EXPECT_EQ(attachment_mailings(store(), kTenant, "c1").error().code(), ErrorCode::UnknownCase);
}

TEST_F(CaseReadsTest, OptionRequestRowsInTheWindow) {
  auto rows = [](std::initializer_list<std::pair<const char*, const char*>> r) {
    std::string s = R"({"type":"list","value":[)";
    bool first = true;
    for (auto [id, am] : r) {
      if (!first) s += ",";
      first = false;
      s += std::string(R"({"id":")") + id + R"(","values":{"am":{"type":"date_time","value":")" + am + R"("}}})";
    }
    return s + "]}";
  };
  add_case("c2", "2026-03-01T10:00:00Z",
           {{"optionen_anfrage.rows", rows({{"r1", "2026-04-01T10:00:00Z"},  // the start: in
                                            {"r2", "2026-04-02T10:00:00Z"},  // the end: out
                                            {"r3", "2026-04-01T12:00:00+02:00"}})}});
  add_case("c1", "2026-03-01T10:00:00Z", {{"optionen_anfrage.rows", rows({{"r9", "2026-04-01T11:00:00Z"}})}});
  add_case("c3", "2026-03-01T10:00:00Z", {{"optionen_anfrage.rows", rows({{"r7", "2026-04-01T11:00:00Z"}})}});
  exec("UPDATE cases SET trashed_at = '2026-03-05T00:00:00Z' WHERE id = 'c3'");
  auto got = option_request_rows(store(), kTenant, "2026-04-01T10:00:00Z", "2026-04-02T10:00:00Z");
  ASSERT_TRUE(got) << got.error().message();
  std::vector<std::pair<std::string, std::string>> ids;
  for (const auto& r : *got) ids.emplace_back(r.case_id, r.row.id);
  EXPECT_EQ(ids, (std::vector<std::pair<std::string, std::string>>{{"c1", "r9"}, {"c2", "r1"}, {"c2", "r3"}}));
}

TEST_F(CaseReadsTest, SightVisibilityReadsLeniently) {
  EXPECT_EQ(sight_visibility_of(c()).value(), std::nullopt);
  exec("INSERT INTO meta (key, value) VALUES ('sight_visibility', 'not json')");
  EXPECT_EQ(sight_visibility_of(c()).value(), std::nullopt);
  domain::Visibility v;
  v.cases = std::set<std::string>{"c1"};
  exec("UPDATE meta SET value = ?1 WHERE key = 'sight_visibility'", {json::to_text(v)});
  EXPECT_EQ(sight_visibility_of(c()).value(), v);
}

TEST_F(CaseReadsTest, SmallHelpers) {
  EXPECT_FALSE(list_contains({}, "a"));
  EXPECT_FALSE(list_contains({"abc"}, "ab"));
  EXPECT_TRUE(list_contains({"x", "ab"}, "ab"));
  add_case("c1");
  EXPECT_EQ(text_column_list(c(), "SELECT id FROM cases WHERE tenant_id = ?1 AND id = ?2", "t1", "c1").value(),
            std::vector<std::string>{"c1"});
  EXPECT_EQ(text_column_list(c(), "SELECT id FROM cases WHERE tenant_id = ?1", "t1", "c1").error().code(),
            ErrorCode::Sqlite);
}

TEST_F(CaseReadsTest, TaskOfARefIsTheNewestOrNone) {
  add_case("c1");
  exec(
      "INSERT INTO tasks (tenant_id, id, case_id, step_id, rule_id, name, automation, status, idempotency_key,"
      " created_at, appointment_minutes) VALUES"
      " ('t1', 'step-old', 'c1', 's1', NULL, 'S', 'automatic', 'completed', 'k1', '2026-03-01T10:00:00Z', NULL),"
      " ('t1', 'step-new', 'c1', 's1', NULL, 'S', 'automatic', 'open', 'k2', '2026-03-02T10:00:00Z', NULL),"
      " ('t1', 'rule-1', 'c1', NULL, 'r1', 'R', 'human_required', 'open', 'k3', '2026-03-01T10:00:00Z', NULL),"
      " ('t1', 'rule-2', 'c1', NULL, 'r1', 'R', 'human_required', 'open', 'k4', '2026-03-01T10:00:00Z', NULL),"
      " ('t1', 'free', NULL, NULL, NULL, 'F', 'human_required', 'open', 'k5', 'x', NULL),"
      " ('t1', 'broken', NULL, NULL, NULL, 'B', 'human_required', 'open', 'k6', 'x', 'viel')");
  struct Case {
    TaskRef ref;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {TaskRef::Step{"c1", "s1"}, "step-new"},
      {TaskRef::Rule{"c1", "r1"}, "rule-2"},
      {TaskRef::Id{"free"}, "free"},
      {TaskRef::Id{"step-old"}, "step-old"},
      {TaskRef::Step{"c1", "s2"}, std::nullopt},
      {TaskRef::Rule{"c2", "r1"}, std::nullopt},
      {TaskRef::Id{"nope"}, std::nullopt},
      {TaskRef::Id{"broken"}, std::nullopt},  // a row that does not read is no task here
  };
  for (const Case& k : cases) {
    auto task = task_of_ref(c(), kTenant, k.ref);
    EXPECT_EQ(task ? std::optional(task->id) : std::nullopt, k.want) << k.want.value_or("none");
  }
  EXPECT_FALSE(tasks::task_by_ref(c(), kTenant, TaskRef::Id{"broken"})) << "the lookup itself reports the row";
}

}  // namespace
}  // namespace pelora::store
