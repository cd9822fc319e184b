#include "store/deregistrations/deregistrations.hpp"

#include <gtest/gtest.h>

#include "store/codec/text_list.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store::deregistrations {
namespace {

class Deregistrations : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store_.open(5));
    ASSERT_TRUE(store_->enrol("t1", "server", false));
    auto seeded = execute_script(
        c(),
        "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) VALUES "
        "('t1', 'd', 1, 'D', '{}', 'x'), ('t2', 'd', 1, 'D', '{}', 'x');"
        "INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, clock, created_at, "
        "updated_at) VALUES ('t1', 'c1', 'd', 1, 0, 0, 'x', 'x'), ('t1', 'c2', 'd', 1, 0, 0, 'x', 'x'), "
        "('t2', 'c1', 'd', 1, 0, 0, 'x', 'x');"
        "INSERT INTO deregistrations (tenant_id, id, case_id, place_id, created_at, created_by, removed_at, "
        "mail_started_at, mail_started_to, mail_unsure) VALUES "
        "('t1', 'r1', 'c1', 'p1', '2026-01-02T00:00:00Z', 'u1', NULL, '2026-01-05T00:00:00Z', NULL, 1), "
        "('t1', 'r2', 'c1', 'p1', '2026-01-01T00:00:00Z', 'u1', NULL, '2026-01-04T00:00:00Z', 'a@b.de', 0), "
        "('t1', 'r3', 'c1', 'p1', '2026-01-01T00:00:00Z', 'u1', '2026-01-09T00:00:00Z', 'x', 'y', 0), "
        "('t1', 'r4', 'c2', 'p1', '2026-01-01T00:00:00Z', 'u1', '2026-01-09T00:00:00Z', NULL, NULL, 0), "
        "('t2', 'r5', 'c1', 'p1', '2026-01-01T00:00:00Z', 'u1', NULL, NULL, NULL, 0);"
        "INSERT INTO attachments (tenant_id, id, case_id, art, name, mime, sha256, size, created_at, created_by, "
        "created_by_name, removed_at) VALUES ('t1', 'a1', 'c1', 'x', 'n', 'm', 's', 1, 'x', 'u', 'U', NULL), "
        "('t1', 'a2', 'c1', 'x', 'n', 'm', 's', 1, 'x', 'u', 'U', 'gone');"
        "INSERT INTO request_sends_later (tenant_id, case_id, party, due_at, actor_id, actor) VALUES "
        "('t1', 'c1', 'pfarramt', '2026-01-01T10:05:00Z', 'u1', 'Anna'), "
        "('t1', 'c1', 'friedhof', '2026-01-01T10:07:00Z', 'u2', 'Ben'), "
        "('t1', 'c2', 'friedhof', '2026-01-01T10:07:00Z', 'u2', 'Ben');");
    ASSERT_TRUE(seeded) << seeded.error().debug();
  }
  Connection& c() { return store_.c(); }

  testing::TempStore store_;
};

TEST(DeregistrationColumns, UnknownWaysReadOpenAndBadAttachmentListsReadEmpty) {
  struct WayCase {
    std::optional<std::string> stored;
    std::optional<DeregistrationWay> way;
  };
  const WayCase ways[] = {{std::nullopt, std::nullopt},
                          {"email", DeregistrationWay::email},
                          {"letter", DeregistrationWay::letter},
                          {"other", DeregistrationWay::other},
                          {"Email", std::nullopt},
                          {"", std::nullopt}};
  for (const WayCase& w : ways) EXPECT_EQ(way_of(w.stored), w.way) << w.stored.value_or("NULL");

  struct IdsCase {
    const char* stored;
    std::vector<std::string> ids;
  };
  const IdsCase lists[] = {
      {"[]", {}}, {R"(["a1","a2"])", {"a1", "a2"}}, {"{}", {}}, {"kaputt", {}}, {R"(["a1",2])", {}}, {"", {}}};
  for (const IdsCase& l : lists) EXPECT_EQ(text_list_of(l.stored), l.ids) << l.stored;
}

TEST_F(Deregistrations, LiveRowsCountsAndExistence) {
  ASSERT_TRUE(execute_script(c(),
                             "UPDATE deregistrations SET way = 'Email', attachment_ids_json = 'nope', "
                             "number = '123' WHERE id = 'r1'"));
  auto r1 = live_deregistration(c(), "t1", "c1", "r1").value();
  ASSERT_TRUE(r1);
  EXPECT_EQ(r1->way, std::nullopt);
  EXPECT_TRUE(r1->attachment_ids.empty());
  EXPECT_EQ(r1->number, std::optional<std::string>("123"));
  EXPECT_TRUE(r1->mail_unsure);

  // Removed, of another case or of another tenant: not a live row.
  EXPECT_EQ(live_deregistration(c(), "t1", "c1", "r3").value(), std::nullopt);
  EXPECT_EQ(live_deregistration(c(), "t1", "c2", "r1").value(), std::nullopt);
  EXPECT_EQ(live_deregistration(c(), "t1", "c1", "r5").value(), std::nullopt);

  EXPECT_TRUE(id_used(c(), "t1", "r3").value());
  EXPECT_FALSE(id_used(c(), "t1", "r5").value());
  EXPECT_TRUE(case_has(c(), "t1", "c1", "r3").value());
  EXPECT_FALSE(case_has(c(), "t1", "c2", "r3").value());
  EXPECT_EQ(live_count(c(), "t1", "c1").value(), 2);
  EXPECT_EQ(live_count(c(), "t1", "c2").value(), 0);
  EXPECT_EQ(cases_with_deregistrations(c(), "t1").value(), std::set<std::string>{"c1"});

  EXPECT_TRUE(live_attachment(c(), "t1", "c1", "a1").value());
  EXPECT_FALSE(live_attachment(c(), "t1", "c1", "a2").value());
  EXPECT_FALSE(live_attachment(c(), "t1", "c2", "a1").value());
}

TEST_F(Deregistrations, StartedMailsOldestFirstWithEmptyUnknownAddress) {
  auto mails = started_mails(c(), "t1", "c1").value();
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].id, "r2");
  EXPECT_EQ(mails[0].started_to, "a@b.de");
  EXPECT_EQ(mails[1].id, "r1");
  EXPECT_EQ(mails[1].started_to, "");
  EXPECT_TRUE(mails[1].unsure);
}

TEST_F(Deregistrations, OneRequestMailOnItsWayPerCaseAndParty) {
  const char* insert =
      "INSERT INTO request_sends (tenant_id, id, case_id, party, round, addresses, parts, status, started_at) "
      "VALUES ('t1', ?1, 'c1', 'pfarramt', 'r', '[]', '{}', ?2, 'x')";
  auto send = [&](const char* id, const char* status) {
    auto s = prepare_statement(c(), insert);
    if (!s) return false;
    return execute_statement(*s, {id, status}).has_value();
  };
  EXPECT_TRUE(send("s1", "sent"));
  EXPECT_TRUE(send("s2", "sending"));
  EXPECT_FALSE(send("s3", "sending"));
  EXPECT_TRUE(send("s4", "failed"));
}

TEST_F(Deregistrations, WaitingRequestsByPartyAndPlaceColumns) {
  auto later = later_requests(c(), "t1", "c1").value();
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(later[0].party, "friedhof");
  EXPECT_EQ(later[1], (LaterRequest{"c1", "pfarramt", "2026-01-01T10:05:00Z", "u1", "Anna"}));

  ASSERT_TRUE(execute_script(c(),
                             "INSERT INTO locations (tenant_id, id, name, kind, active, created_at, works) VALUES "
                             "('t1', 'p1', 'AOK', 'office', 0, 'x', '[\"a\"]')"));
  EXPECT_EQ(place_name(c(), "t1", "p1").value(), std::optional<std::string>("AOK"));
  EXPECT_EQ(place_name(c(), "t2", "p1").value(), std::nullopt);
  auto in_use = place_in_use(c(), "t1", "p1").value();
  ASSERT_TRUE(in_use);
  EXPECT_FALSE(in_use->active);
  auto works = place_works(c(), "t1", "p1").value();
  ASSERT_TRUE(works);
  EXPECT_EQ(works->kind, "office");
  EXPECT_EQ(works->works, R"(["a"])");
  EXPECT_EQ(place_works(c(), "t1", "p9").value(), std::nullopt);
}

}  // namespace
}  // namespace pelora::store::deregistrations
