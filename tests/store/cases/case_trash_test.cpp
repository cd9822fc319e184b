// Cases in the trash: the trash columns, the removal blockers in their order
// and the guard that every queued action passes.
#include "store/cases/case_trash.hpp"
#include "store/rows/list_filters.hpp"

#include <gtest/gtest.h>

#include "store/db/store.hpp"
#include "support/ids/mark_id.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

class CaseTrashTest : public testing::SuiteStore {
 protected:
  static void SetUpTestSuite() {
    SuiteStore::SetUpTestSuite();
    if (HasFatalFailure()) return;
    for (const char* id : {"live", "trashed", "archived", "fixed", "signed", "purged"})
      add_case(id, std::string(id) == "archived" ? "archiv" : "sterbefall");
    ASSERT_TRUE(case_trash::write_trash(c(), "t1", "trashed", case_trash::CaseTrash{"2026-01-02T03:04:05Z", "Eva", "doppelt"}));
    ASSERT_TRUE(execute(c(), "UPDATE cases SET fixed_company_id = 'f1' WHERE tenant_id = 't1' AND id IN ('fixed', 'signed')"));
    ASSERT_TRUE(execute(c(),
                        "INSERT INTO document_signatures (tenant_id, id, case_id, document_row_id, role, signer, "
                        "png_sha256, pdf_sha256, signed_at, actor, actor_name) VALUES "
                        "('t1', 's1', 'signed', 'r1', 'kunde', 'Anna', 'p', 'q', 'x', 'a', 'A')"));
    ASSERT_TRUE(execute(c(), "INSERT INTO purged_cases (tenant_id, id, purged_at) VALUES ('t1', 'gone', 'x')"));
  }
  static void add_case(const std::string& id, const std::string& definition) {
    auto r = execute(c(),
                     "INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, clock, created_at, "
                     "updated_at) VALUES ('t1', ?1, ?2, 1, 1, 1, 'x', 'x')",
                     {id, definition});
    ASSERT_TRUE(r) << r.error().message();
  }
};

TEST_F(CaseTrashTest, TrashColumnsAndTheTrashedSet) {
  EXPECT_EQ(case_trash::is_trashed(c(), "t1", "trashed"), true);
  EXPECT_EQ(case_trash::is_trashed(c(), "t1", "live"), false);
  EXPECT_EQ(case_trash::is_trashed(c(), "t1", "nowhere"), false);
  EXPECT_EQ(case_trash::is_trashed(c(), "t2", "trashed"), false);
  EXPECT_EQ(case_trash::trashed_case_ids(c(), "t1"), (std::set<std::string>{"trashed"}));
  EXPECT_EQ(case_trash::trashed_case_ids(c(), "t2"), std::set<std::string>{});

  EXPECT_EQ(case_trash::write_trash(c(), "t1", "live", case_trash::CaseTrash{"2026-01-01T00:00:00Z", "Max", "x"}), 1);
  EXPECT_EQ(case_trash::trashed_case_ids(c(), "t1"), (std::set<std::string>{"live", "trashed"}));
  EXPECT_EQ(case_trash::write_trash(c(), "t1", "live", std::nullopt), 1);
  EXPECT_EQ(case_trash::write_trash(c(), "t1", "nowhere", std::nullopt), 0);
  EXPECT_EQ(case_trash::is_trashed(c(), "t1", "live"), false);
}

TEST_F(CaseTrashTest, BlockersInTheirOrder) {
  EXPECT_EQ(case_trash::delete_blocker(c(), "t1", "live"), std::nullopt);
  EXPECT_EQ(case_trash::delete_blocker(c(), "t1", "fixed"), "Am Fall ist eine Rechnung ausgestellt.");
  // An issued invoice outranks the signed document.
  EXPECT_EQ(case_trash::delete_blocker(c(), "t1", "signed"), "Am Fall ist eine Rechnung ausgestellt.");
  ASSERT_TRUE(execute(c(), "UPDATE cases SET fixed_company_id = NULL WHERE tenant_id = 't1' AND id = 'signed'"));
  EXPECT_EQ(case_trash::delete_blocker(c(), "t1", "signed"), "Am Fall gibt es ein unterschriebenes Dokument.");
}

TEST_F(CaseTrashTest, ActionGuard) {
  const Action edit = Action::StartTask{};
  const Action trash = Action::TrashCase{};
  const Action restore = Action::RestoreCase{};
  struct Row {
    const Action* action;
    std::optional<std::string_view> case_id;
    std::optional<ErrorCode> refused;
  };
  const Row rows[] = {
      {&edit, std::nullopt, std::nullopt},     {&edit, "", std::nullopt},
      {&edit, "live", std::nullopt},           {&edit, "nowhere", std::nullopt},
      {&edit, "trashed", ErrorCode::CaseTrashed}, {&trash, "trashed", std::nullopt},
      {&restore, "trashed", std::nullopt},     {&edit, "archived", ErrorCode::CaseArchived},
      {&restore, "archived", std::nullopt},    {&edit, "gone", ErrorCode::CasePurged},
      {&trash, "gone", ErrorCode::CasePurged}, {&restore, "gone", ErrorCode::CasePurged},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.case_id ? std::string(*row.case_id) : "(none)");
    auto r = case_trash::guard_action_case(c(), "t1", *row.action, row.case_id);
    if (row.refused) {
      ASSERT_FALSE(r.has_value());
      EXPECT_TRUE(r.error().is(*row.refused)) << r.error().message();
      EXPECT_EQ(r.error().field(0), *row.case_id);
    } else {
      EXPECT_TRUE(r.has_value()) << r.error().message();
    }
  }
  auto refused = case_trash::ensure_case_writable(c(), "t1", "trashed");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().message(), "Der Fall liegt im Papierkorb. Erst zurückholen, dann ändern.");
}

TEST_F(CaseTrashTest, ListsLeaveOutTrashedCasesOnly) {
  struct Task {
    std::string id;
    std::optional<std::string> case_id;
    bool operator==(const Task&) const = default;
  };
  std::vector<Task> tasks = {{"a", "live"}, {"b", "trashed"}, {"c", std::nullopt}, {"d", ""}, {"e", "fixed"}};
  auto case_of = [](const Task& t) -> std::optional<std::string_view> {
    if (!t.case_id) return std::nullopt;
    return std::string_view(*t.case_id);
  };
  ASSERT_TRUE(drop_trashed(c(), "t1", tasks, case_of));
  EXPECT_EQ(tasks, (std::vector<Task>{{"a", "live"}, {"c", std::nullopt}, {"d", ""}, {"e", "fixed"}}));
  // A tenant without trashed cases keeps its list as it is.
  std::vector<Task> other = {{"x", "trashed"}};
  ASSERT_TRUE(drop_trashed(c(), "t2", other, case_of));
  EXPECT_EQ(other.size(), 1u);

  EXPECT_TRUE(recipients_mode_replaces("replaces"));
  for (std::optional<std::string_view> mode : {std::optional<std::string_view>(), std::optional<std::string_view>("adds"),
                                               std::optional<std::string_view>("Replaces")})
    EXPECT_FALSE(recipients_mode_replaces(mode));

  EXPECT_EQ(signature_exists(c(), "t1", "r1", "kunde"), true);
  EXPECT_EQ(signature_exists(c(), "t1", "r1", "zeuge"), false);

  ASSERT_TRUE(execute(c(),
                      "INSERT INTO case_choices (tenant_id, case_id, choice_id, step_id, made_at) VALUES "
                      "('t1', 'live', 'ch1', 's1', 'x'), ('t1', 'live', 'ch2', 's2', 'x')"));
  EXPECT_EQ(choice_steps(c(), "t1", "live"), (std::map<std::string, std::string>{{"ch1", "s1"}, {"ch2", "s2"}}));
  EXPECT_EQ(choice_steps(c(), "t1", "fixed"), (std::map<std::string, std::string>{}));
}

TEST_F(CaseTrashTest, CaseLabelFromNumberAndName) {
  for (const char* id : {"numbered", "named", "bare", "both"}) add_case(id, "sterbefall");
  ASSERT_TRUE(execute(
      c(), "UPDATE cases SET number = '2026-0' || length(id) WHERE tenant_id = 't1' AND id IN ('numbered', 'both')"));
  ASSERT_TRUE(execute(c(),
                      "INSERT INTO case_fields (tenant_id, case_id, key, value_json) VALUES "
                      "('t1', 'named', 'deceased.last_name', '{\"type\":\"text\",\"value\":\"Muster\"}'), "
                      "('t1', 'both', 'deceased.first_name', '{\"type\":\"text\",\"value\":\"Erika\"}'), "
                      "('t1', 'both', 'deceased.last_name', '{\"type\":\"text\",\"value\":\"Muster\"}'), "
                      "('t1', 'bare', 'deceased.first_name', '{\"type\":\"ref\",\"value\":\"p1\"}'), "
                      "('t1', 'bare', 'deceased.last_name', 'kaputt')"));
  const std::pair<const char*, const char*> rows[] = {
      {"numbered", "Fall 2026-08"},
      {"named", "Fall \u00b7 Muster"},
      {"bare", "Fall"},  // a reference and an unreadable value hold no name
      {"both", "Fall 2026-04 \u00b7 Erika Muster"},
      {"nowhere", "Fall"},
  };
  for (const auto& [id, label] : rows) EXPECT_EQ(case_trash::case_label(c(), "t1", id), label) << id;
}

TEST_F(CaseTrashTest, PurgeDeletesTheDeviceRowsOfTheCaseAndItsSealedWork) {
  add_case("doomed", "sterbefall");
  const std::string mark = ids::mark_id("t1", "doomed");
  auto queue = [&](const std::string& case_id, int seq) {
    ASSERT_TRUE(execute(c(),
                        "INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, "
                        "actor_id, actor_name, device_time) VALUES ('t1', ?1, ?1, ?2, '{}', '{}', 'p', 'P', 'x')",
                        {seq, case_id}));
  };
  queue("doomed", 1);
  queue(mark, 2);
  queue("live", 3);
  ASSERT_TRUE(execute(c(), "INSERT INTO refused_cases (tenant_id, case_id, refused_at) VALUES ('t1', 'doomed', 'x')"));
  ASSERT_TRUE(execute(c(),
                      "INSERT INTO case_payers (tenant_id, case_id, updated_at) VALUES ('t1', 'doomed', 'x'), "
                      "('t1', 'live', 'x')"));
  ASSERT_TRUE(execute(
      c(), "INSERT INTO sealed_items (tenant_id, id, kind, owner_id, sealed) VALUES (?1, ?2, 'case', 'p', x'00')",
      {"t1", mark}));

  EXPECT_EQ(case_trash::purge_case_rows(c(), "t1", "doomed"), 5);
  EXPECT_EQ(query_row(c(), "SELECT count(*) FROM pending_actions WHERE tenant_id = 't1'", {}, col_integer), 1);
  EXPECT_EQ(query_row(c(), "SELECT count(*) FROM case_payers WHERE tenant_id = 't1'", {}, col_integer), 1);
  EXPECT_EQ(query_row(c(), "SELECT count(*) FROM sealed_items", {}, col_integer), 0);
  // The case row itself is left to the purge steps that follow.
  EXPECT_EQ(case_trash::purge_case_rows(c(), "t1", "doomed"), 0);
  EXPECT_EQ(case_trash::purge_case_rows(c(), "t1", "never-held"), 0);
}

}  // namespace
}  // namespace pelora::store
