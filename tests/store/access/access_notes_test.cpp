#include "store/access/access_notes.hpp"

#include <gtest/gtest.h>

#include "store/activity/activity_log_link.hpp"
#include "store/db/column_table.hpp"
#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;

class AccessNotesTest : public CaseStoreTest {
 protected:
  Result<bool> note(const ActingPerson& p, const std::string& time, const json::Value& details,
                    const std::string& target = "doc1") {
    return note_access(store(), kTenant, p, std::string("PC-1"),
                       AccessNote{details, "faelle", target, "Vollmacht", "Vollmacht geöffnet", std::string("c1"),
                                  time});
  }
  static json::Value way(const char* w) { return json::Object{{"way", json::Value(w)}}; }
};

TEST_F(AccessNotesTest, RepeatsWithinTenMinutesAreLeftOut) {
  const ActingPerson anna{"anna", "Anna"};
  struct Step {
    const char* what;
    ActingPerson person;
    const char* time;
    json::Value details;
    bool written;
  };
  const Step steps[] = {
      {"first", anna, "2026-03-01T10:00:00Z", way("geöffnet"), true},
      {"9 minutes later", anna, "2026-03-01T10:09:00Z", way("geöffnet"), false},
      {"5 minutes before", anna, "2026-03-01T09:55:00Z", way("geöffnet"), false},
      {"11 minutes later", anna, "2026-03-01T10:11:00Z", way("geöffnet"), true},
      {"another way", anna, "2026-03-01T10:00:30Z", way("heruntergeladen"), true},
      {"no way", anna, "2026-03-01T10:00:00Z", json::Value(), true},
      {"no way again, other details", anna, "2026-03-01T10:01:00Z", json::Value(3), false},
      {"another person", {"bert", "Bert"}, "2026-03-01T10:00:00Z", way("geöffnet"), true},
      {"same id, other name", {"anna", "Anna M."}, "2026-03-01T10:00:00Z", way("geöffnet"), true},
  };
  for (const Step& s : steps) {
    auto r = note(s.person, s.time, s.details);
    ASSERT_TRUE(r) << s.what << ": " << r.error().message();
    EXPECT_EQ(*r, s.written) << s.what;
  }
  auto lines = access_notes(store(), kTenant, "c1");
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 6u);
  EXPECT_GT((*lines)[0].seq, (*lines)[1].seq) << "newest first";
  EXPECT_EQ(query_row(c(), "SELECT COUNT(*) FROM activity_log WHERE details_json = '{}'", {}, col_integer).value(), 1);
  EXPECT_TRUE(access_notes(store(), kTenant, "c2").value().empty());
}

using HashedLine = std::pair<std::string, std::string>;
constexpr auto kHashedLine = column_table(
    column<&HashedLine::first>("hash"),
    column<&HashedLine::second>("json_array(tenant_id, at, device_time, actor_id, actor_name, device_name, kind, area, "
                                "target_id, target_label, case_id, summary, details_json)"));

TEST_F(AccessNotesTest, LinesJoinTheHashChain) {
  ASSERT_TRUE(note({"anna", "Anna"}, "2026-03-01T10:00:00Z", way("geöffnet"), "a"));
  ASSERT_TRUE(note({"anna", "Anna"}, "2026-03-01T10:00:00Z", way("geöffnet"), "b"));
  auto rows = query_rows(c(), kHashedLine.select("FROM activity_log ORDER BY seq"), {}, kHashedLine);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].first, activity_log::link_hash(std::nullopt, (*rows)[0].second));
  EXPECT_EQ((*rows)[1].first, activity_log::link_hash((*rows)[0].first, (*rows)[1].second));
}

TEST_F(AccessNotesTest, RightRequests) {
  add_case("c1");
  exec("INSERT INTO tasks (tenant_id, id, case_id, name, automation, status, idempotency_key, created_at, closed_at,"
       " request_person) VALUES"
       " ('t1', 'open-old', NULL, 'x', 'human_required', 'open', 'k1', '2025-01-01T00:00:00Z', NULL, 'anna'),"
       " ('t1', 'closed-new', NULL, 'x', 'human_required', 'completed', 'k2', '2026-03-01T00:00:00Z',"
       "  '2026-03-02T00:00:00Z', 'anna'),"
       " ('t1', 'closed-old', NULL, 'x', 'human_required', 'completed', 'k3', '2026-02-01T00:00:00Z',"
       "  '2026-02-02T00:00:00Z', 'anna'),"
       " ('t1', 'with-case', 'c1', 'x', 'human_required', 'open', 'k4', '2026-03-01T00:00:00Z', NULL, 'anna')");
  auto tasks = right_requests(store(), kTenant, "anna", "2026-03-01T00:00:00Z");
  ASSERT_TRUE(tasks) << tasks.error().message();
  std::vector<std::string> ids;
  for (const auto& t : *tasks) ids.push_back(t.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"closed-new", "open-old"}));
}

}  // namespace
}  // namespace pelora::store
