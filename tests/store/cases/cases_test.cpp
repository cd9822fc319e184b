#include "store/cases/cases.hpp"

#include <gtest/gtest.h>

#include "store/activity/activity_log_link.hpp"
#include "store/cases/case_list.hpp"
#include "store/cases/case_records.hpp"
#include "store/cases/case_trash.hpp"
#include "store/db/column_table.hpp"
#include "store/db/store.hpp"
#include "store/mail/mail_accounts.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

class CaseTables : public testing::SuiteStore {
 protected:
  static void add_case(const std::string& id, const std::string& created, const char* extra_cols = "",
                       const char* extra_vals = "", const std::string& definition = "sterbefall") {
    auto r = execute(c(),
                     std::string("INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, "
                                 "clock, created_at, updated_at") +
                         extra_cols + ") VALUES ('t1', ?1, ?2, 1, 1, 1, ?3, ?3" + extra_vals + ")",
                     {id, definition, created});
    ASSERT_TRUE(r) << r.error().message();
  }
};

TEST_F(CaseTables, FlowSeatsThatDoNotReadAreNone) {
  for (const auto& [id, seats, members] : std::vector<std::tuple<std::string, std::string, std::size_t>>{
           {"fs1", "{}", 0}, {"fs2", "not json", 0}, {"fs3", "{\"a\":{}} x", 0}, {"fs4", "[1]", 0},
           {"fs5", " {\"ceremony.at\":{\"seats\":[]}}\n", 1},
           {"fs6", "{\"ceremony.at\":{\"seats\":[]},\"burial.at\":{\"helpers\":1}}", 0},
           {"fs7", "{\"ceremony.at\":{\"seats\":[],\"next_seat\":-1}}", 0}}) {
    add_case(id, "2026-01-01T00:00:00Z");
    ASSERT_TRUE(execute(c(), "UPDATE cases SET flow_seats = ?2 WHERE tenant_id = 't1' AND id = ?1", {id, seats}));
    auto rec = read_case_head(c(), "t1", id);
    ASSERT_TRUE(rec && *rec) << id;
    EXPECT_EQ((*rec)->flow_seats.size(), members) << id;
  }
  EXPECT_EQ(read_case_head(c(), "t1", "nope").value(), std::nullopt);
  EXPECT_EQ(read_case_head(c(), "t2", "fs1").value(), std::nullopt);
}

TEST_F(CaseTables, OutOfRangeNumbersFailTheRead) {
  add_case("neg", "2026-01-01T00:00:00Z");
  ASSERT_TRUE(execute(c(), "UPDATE cases SET revision = -1 WHERE id = 'neg'"));
  auto rec = read_case_head(c(), "t1", "neg");
  ASSERT_FALSE(rec);
  EXPECT_EQ(rec.error().sqlite_failure()->kind, SqliteFailure::Kind::OutOfRange);
  ASSERT_TRUE(execute(c(), "DELETE FROM cases WHERE id = 'neg'"));
}

TEST_F(CaseTables, NumbersAreUniqueButManyCasesMayHaveNone) {
  add_case("n1", "2026-01-02T00:00:00Z");
  add_case("n2", "2026-01-02T00:00:00Z");
  ASSERT_TRUE(execute(c(), "UPDATE cases SET number = '26-0001' WHERE id = 'n1'"));
  auto twice = execute(c(), "UPDATE cases SET number = '26-0001' WHERE id = 'n2'");
  ASSERT_FALSE(twice);
  EXPECT_NE(twice.error().message().find("UNIQUE"), std::string::npos);
}

TEST_F(CaseTables, ListsFilterAndCount) {
  add_case("l1", "2027-01-01T00:00:01Z");
  add_case("l2", "2027-01-01T00:00:02Z", ", trashed_at, trashed_by", ", 'now', 'Anna'");
  add_case("l3", "2027-01-01T00:00:03Z", "", "", "archiv");
  ASSERT_TRUE(execute_script(
      c(),
      "INSERT INTO conflicts (tenant_id, id, case_id, kind, actor, created_at) "
      "VALUES ('t1', 'k1', 'l1', 'field', 'a', 'x');"
      "INSERT INTO refused_cases (tenant_id, case_id, refused_at) VALUES ('t1', 'l1', 'x');"));
  const auto ids = [](CaseFilter f) {
    std::vector<std::string> out;
    const auto rows = case_table_rows(c(), "t1", f, false).value();
    for (const auto& r : rows)
      if (r.id[0] == 'l') out.push_back(r.id);
    return out;
  };
  EXPECT_EQ(ids(CaseFilter::Active), std::vector<std::string>{"l1"});
  EXPECT_EQ(ids(CaseFilter::Trashed), std::vector<std::string>{"l2"});
  EXPECT_EQ(ids(CaseFilter::Archived), std::vector<std::string>{"l3"});
  EXPECT_EQ(ids(CaseFilter::Searchable), (std::vector<std::string>{"l3", "l1"}));
  auto counted = case_table_rows(c(), "t1", CaseFilter::Active, true).value();
  auto l1 = std::find_if(counted.begin(), counted.end(), [](const auto& r) { return r.id == "l1"; });
  ASSERT_NE(l1, counted.end());
  EXPECT_EQ(l1->open_conflicts, 1u);
  EXPECT_TRUE(l1->refused);

  EXPECT_EQ(cases::trash_stamp(c(), "t1", "l1").value(), std::nullopt);
  EXPECT_EQ(cases::is_trashed(c(), "t1", "l1").value(), false);
  auto stamp = cases::trash_stamp(c(), "t1", "l2").value();
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->trashed_by, std::optional<std::string>("Anna"));
  EXPECT_TRUE(case_trash::trashed_case_ids(c(), "t1").value().contains("l2"));
}

TEST_F(CaseTables, TrashBlockersInTheirOrder) {
  add_case("b1", "2026-02-01T00:00:00Z");
  EXPECT_EQ(case_trash::delete_blocker(c(), "t1", "b1").value(), std::nullopt);
  ASSERT_TRUE(execute(c(),
                      "INSERT INTO document_signatures (tenant_id, id, case_id, document_row_id, role, signer, "
                      "png_sha256, pdf_sha256, signed_at, actor, actor_name) "
                      "VALUES ('t1', 's1', 'b1', 'r', 'role', 'x', 'p', 'q', 'now', 'a', 'A')"));
  EXPECT_EQ(case_trash::delete_blocker(c(), "t1", "b1").value(),
            std::optional<std::string>("Am Fall gibt es ein unterschriebenes Dokument."));
  ASSERT_TRUE(execute(c(), "UPDATE cases SET fixed_company_id = 'f1' WHERE id = 'b1'"));
  EXPECT_EQ(case_trash::delete_blocker(c(), "t1", "b1").value(),
            std::optional<std::string>("Am Fall ist eine Rechnung ausgestellt."));
}

TEST_F(CaseTables, EventReaders) {
  add_case("e1", "2026-03-01T00:00:00Z");
  ASSERT_TRUE(execute_script(
      c(),
      "INSERT INTO case_events (tenant_id, case_id, logical_time, kind, payload_json, actor, recorded_at, "
      "device_time) VALUES "
      "('t1', 'e1', 1, 'task_assigned', '{\"step\":\"s1\",\"by\":\"p1\",\"from_field\":true}', 'a', 'r1', NULL),"
      "('t1', 'e1', 2, 'task_assigned', '{\"step\":\"s1\"}', 'a', 'r2', NULL),"
      "('t1', 'e1', 3, 'case_data_updated', '{\"changed\":[\"a\",\"b\"]}', 'a', 'r3', 'd3'),"
      "('t1', 'e1', 4, 'case_data_updated', '{\"changed\":[\"b\"]}', 'a', 'r4', NULL);"));
  EXPECT_EQ(cases::last_assignment(c(), "t1", "e1", "s1").value(), std::optional(cases::LastAssignment{}));
  EXPECT_EQ(cases::last_assignment(c(), "t1", "e1", "s2").value(), std::nullopt);
  EXPECT_EQ(cases::field_change_times(c(), "t1", "e1", "b").value(), (std::vector<std::string>{"d3", "r4"}));
  EXPECT_EQ(cases::field_change_times(c(), "t1", "e1", "a").value(), (std::vector<std::string>{"d3"}));
  auto duplicate = execute(c(),
                           "INSERT INTO case_events (tenant_id, case_id, logical_time, kind, payload_json, actor, "
                           "recorded_at) VALUES ('t1', 'e1', 4, 'x', '{}', 'a', 'r')");
  EXPECT_FALSE(duplicate);
}

TEST_F(CaseTables, FieldValuesThatAreNoJsonStillWrite) {
  add_case("f1", "2026-04-01T00:00:00Z");
  for (const char* v : {"not json", "{\"type\":\"date\",\"value\":\"2026-11-10\"}", "{\"type\":\"list\"}"}) {
    auto r = execute(c(), "INSERT INTO case_fields (tenant_id, case_id, key, value_json) VALUES ('t1', 'f1', ?1, ?1)",
                     {std::string(v)});
    EXPECT_TRUE(r) << v;
  }
  EXPECT_EQ(query_row(c(),
                      "SELECT count(*) FROM case_fields INDEXED BY case_fields_by_day WHERE tenant_id = 't1' "
                      "AND key > '' AND json_valid(value_json) AND json_extract(value_json, '$.type') IN "
                      "('date', 'date_time')",
                      {}, col_integer),
            1);
}

TEST_F(CaseTables, PlaceNamesPreferBranches) {
  ASSERT_TRUE(execute_script(c(),
                             "INSERT INTO branches (tenant_id, id, name, created_at) VALUES ('t1', 'p1', 'Filiale', 'x');"
                             "INSERT INTO locations (tenant_id, id, name, kind, created_at) "
                             "VALUES ('t1', 'p1', 'Ort', 'friedhof', 'x'), ('t1', 'p2', 'Nur Ort', 'friedhof', 'x');"));
  EXPECT_EQ(cases::place_name(c(), "t1", "p1").value(), std::optional<std::string>("Filiale"));
  EXPECT_EQ(cases::place_name(c(), "t1", "p2").value(), std::optional<std::string>("Nur Ort"));
  EXPECT_EQ(cases::entity_exists(c(), cases::EntityTable::Locations, "t1", "p2").value(), true);
  EXPECT_EQ(cases::entity_exists(c(), cases::EntityTable::Staff, "t1", "p2").value(), false);
}

struct LoggedLine {
  std::string tenant, entry, hash;
};
constexpr auto kLoggedLine = column_table(
    column<&LoggedLine::tenant>("tenant_id"),
    column<&LoggedLine::entry>("json_array(tenant_id, at, device_time, actor_id, actor_name, device_name, kind, area, "
                               "target_id, target_label, case_id, summary, details_json)"),
    column<&LoggedLine::hash>("hash"));

TEST_F(CaseTables, ActivityLogChainsPerTenant) {
  activity_log::Line line{.tenant_id = "t1", .at = "a1", .actor_id = "p", .actor_name = "P", .kind = "change",
                          .summary = "Eins"};
  ASSERT_TRUE(activity_log::insert_line(c(), line));
  line.at = "a2";
  line.summary = "Zwei";
  ASSERT_TRUE(activity_log::insert_line(c(), line));
  line.tenant_id = "t9";
  ASSERT_TRUE(activity_log::insert_line(c(), line));
  auto lines = query_rows(c(), kLoggedLine.select("FROM activity_log ORDER BY seq"), {}, kLoggedLine).value();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].entry.find("null"), std::string::npos);
  EXPECT_EQ(lines[0].hash, activity_log::link_hash(std::nullopt, lines[0].entry));
  EXPECT_EQ(lines[1].hash, activity_log::link_hash(lines[0].hash, lines[1].entry));
  EXPECT_EQ(lines[2].hash, activity_log::link_hash(std::nullopt, lines[2].entry));
  // The backfill writes the same hashes over unchanged lines.
  ASSERT_TRUE(activity_log::link_all(c()));
  EXPECT_EQ(query_row(c(), "SELECT group_concat(hash) FROM activity_log", {}, col_text),
            lines[0].hash + "," + lines[1].hash + "," + lines[2].hash);
  // SHA-256 of "\n" followed by "x".
  EXPECT_EQ(activity_log::link_hash(std::nullopt, "x"),
            "bbe56d7c2d0f1f7271eb6f829800598a0a1c5a54f09cb49c47607e0698af7d6f");
}

TEST_F(CaseTables, CommandLinesTakeKindAndSummaryFromTheAction) {
  const std::vector<std::pair<std::string, activity_log::ActionLine>> cases{
      {"invoice_draft_deleted", {"delete", "Rechnungsentwurf gelöscht"}},
      {"Datev-Export März", {"export", "Datev-Export März"}},
      {"Zahlungserinnerung", {"invoice", "Zahlungserinnerung"}},
      {"PaymentX", {"invoice", "PaymentX"}},
      {"invoice_issued", {"invoice", "Rechnung gestellt"}},
      {"cash_booked", {"case", "Kassenbuchung"}},
      {"trash_case", {"case", "trash_case"}},
  };
  for (const auto& [action, line] : cases) EXPECT_EQ(activity_log::action_line(action), line) << action;

  ASSERT_TRUE(activity_log::record(c(), "t1", "Empfang", "trash_case", "c1", "2025-03-01T10:00:00Z"));
  ASSERT_TRUE(activity_log::record(c(), "t1", "Empfang", "Datev-Export März", "", "2025-03-01T10:00:00Z"));
  const auto lines = query_rows(c(),
                                "SELECT json_array(tenant_id, at, device_time, actor_id, actor_name, device_name,"
                                " kind, area, target_id, target_label, case_id, summary, details_json) || ' ' || hash"
                                " FROM activity_log ORDER BY seq",
                                {}, col_text)
                         .value();
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"(["t1","2025-03-01T10:00:00Z",null,"","Empfang",null,"case","","","","c1","trash_case",)"
                       R"("{\"action\":\"trash_case\"}"] )"
                       "f657e97bbc95deff00f3cd9fbb007ec6f6eb08914633f01b2ee37255e84fb425",
                       R"(["t1","2025-03-01T10:00:00Z",null,"","Empfang",null,"export","","","",null,)"
                       R"("Datev-Export März","{\"action\":\"Datev-Export März\"}"] )" +
                           activity_log::link_hash("f657e97bbc95deff00f3cd9fbb007ec6f6eb08914633f01b2ee37255e84fb425",
                                                   R"(["t1","2025-03-01T10:00:00Z",null,"","Empfang",null,"export",)"
                                                   R"("","","",null,"Datev-Export März",)"
                                                   R"("{\"action\":\"Datev-Export März\"}"])")}));
}

TEST_F(CaseTables, MailAccountChoice) {
  ASSERT_TRUE(execute_script(
      c(),
      "INSERT INTO branches (tenant_id, id, name, company_id, created_at) VALUES ('t1', 'N1', 'Nord', 'F1', 'x');"
      "INSERT INTO mail_accounts (tenant_id, id, name, host, port, security, username, password, from_address, "
      "from_name, company_ids, branch_ids, position, updated_at) VALUES "
      "('t1', 'A', 'a', 'h', 1, 'tls', 'u', 'p', 'f', 'n', '[\"F1\"]', '[]', 1, 'x'),"
      "('t1', 'B', 'b', 'h', 1, 'tls', 'u', 'p', 'f', 'n', '[]', '[\"N1\"]', 1, 'x'),"
      "('t1', 'C', 'c', 'h', 1, 'tls', 'u', 'p', 'f', 'n', '[]', '[]', 1, 'x'),"
      "('t1', 'D', 'd', 'h', 1, 'tls', 'u', 'p', 'f', 'n', '[\"F1\"]', '[]', 0, 'x');"));
  struct Ask {
    std::optional<std::string_view> firm, branch;
    const char* expected;
  };
  for (const auto& ask : std::vector<Ask>{{"F1", "N1", "B"},
                                          {"F1", std::nullopt, "D"},
                                          {"F2", std::nullopt, "C"},
                                          {std::nullopt, std::nullopt, "C"},
                                          {"F2", "N1", "C"}}) {
    auto got = mail_account_for(store(), "t1", ask.firm, ask.branch);
    ASSERT_TRUE(got && *got);
    EXPECT_EQ((*got)->id, ask.expected);
  }
  EXPECT_EQ(mail_account_for(store(), "t2", std::nullopt, std::nullopt).error().code(), ErrorCode::TenantMismatch);
}

}  // namespace
}  // namespace pelora::store
