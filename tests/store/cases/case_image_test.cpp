#include "store/cases/case_image.hpp"

#include <gtest/gtest.h>

#include "store/cases/case_records.hpp"
#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;

class CaseImageTest : public CaseStoreTest {
 protected:
  static CaseImage bare(const std::string& id) {
    CaseImage img;
    img.head = {id, "sterbefall", 1, std::string("26-0007"), {}, {}};
    img.head.fields.emplace("deceased.last_name", domain::FieldValue::text("Meier"));
    img.head.fields.emplace("case.branch", domain::FieldValue::ref("b1"));
    img.head.copied = {"case.branch"};
    img.revision = 3;
    img.clock = 9;
    img.created_at = img.updated_at = "2026-03-01T10:00:00Z";
    img.change_seq = 41;
    return img;
  }
  static TaskImage task(const std::string& id, const std::string& key) {
    TaskImage t;
    t.id = id;
    t.name = "Urne abholen";
    t.automation = "human_required";
    t.status = "open";
    t.idempotency_key = key;
    t.created_at = "2026-03-01T10:00:00Z";
    return t;
  }
  std::int64_t count(const std::string& sql) { return query_row(c(), sql, {}, col_integer).value(); }
};

TEST_F(CaseImageTest, BareImageIsOneCaseWithItsFields) {
  ASSERT_TRUE(insert_case_image(c(), kTenant, bare("c1")));
  auto rec = read_case(c(), kTenant, "c1");
  ASSERT_TRUE(rec) << rec.error().message();
  EXPECT_EQ(rec->number, "26-0007");
  EXPECT_EQ(rec->fields.size(), 2u);
  EXPECT_EQ(rec->copied, std::vector<std::string>{"case.branch"});
  EXPECT_EQ(count("SELECT change_seq FROM cases"), 41);
  EXPECT_EQ(count("SELECT trashed_at IS NULL AND trashed_by IS NULL FROM cases"), 1);
  for (const char* t : {"case_step_states", "tasks", "case_events", "case_choices", "documents", "conflicts"})
    EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + t), 0) << t;
  EXPECT_EQ(insert_case_image(c(), kTenant, bare("c1")).error().code(), ErrorCode::Sqlite) << "a leftover row";
}

TEST_F(CaseImageTest, ChildRowsAsTheServerSentThem) {
  CaseImage img = bare("c1");
  img.steps.push_back({"s1", "completed", 2, "x", std::nullopt});
  img.steps.push_back({"s2", "ready", 0, "x", std::vector<std::string>{"anna"}});
  TaskImage untitled = task("k1", "k1");
  untitled.assignee_id = "bert";
  img.tasks.push_back(untitled);
  img.events.push_back(
      {1, "case_created", json::Object{{"by", json::Value("anna")}}, "anna", "x", std::nullopt, std::nullopt});
  img.choices.push_back({"ch", "s1", "x"});
  img.documents.push_back({"v1", "d", "L1", json::Object{}, "v1", "x", std::nullopt, std::nullopt});
  img.trash = CaseTrash{"2026-03-02T00:00:00Z", "anna", "doppelt"};
  img.flow_seats["ceremony.at"].next_seat = 2;
  img.flow_seats["Abholung#r1"].helpers = 1;
  ASSERT_TRUE(insert_case_image(c(), kTenant, img));
  EXPECT_EQ(query_row(c(), "SELECT flow_seats FROM cases", {}, col_text).value(),
            R"({"Abholung#r1":{"seats":[],"helpers":1,"next_seat":0},"ceremony.at":{"seats":[],"next_seat":2}})");
  EXPECT_EQ(query_row(c(), "SELECT title || '|' || assignee_ids FROM tasks", {}, col_text).value(),
            "Urne abholen|[\"bert\"]");
  EXPECT_EQ(count("SELECT COUNT(*) FROM case_step_states WHERE step_id = 's1' AND assignee_ids IS NULL"), 1);
  EXPECT_EQ(query_row(c(), "SELECT payload_json FROM case_events", {}, col_text).value(), R"({"by":"anna"})");
  EXPECT_EQ(query_row(c(), "SELECT trash_reason FROM cases", {}, col_text).value(), "doppelt");

  auto deleted = delete_case_rows(c(), kTenant, "c1");
  ASSERT_TRUE(deleted) << deleted.error().message();
  EXPECT_EQ(*deleted, 2 + 2 + 1 + 1 + 1 + 1 + 1);
  EXPECT_EQ(delete_case_rows(c(), kTenant, "c1").value(), 0);
}

TEST_F(CaseImageTest, AttachmentsDeregistrationsAndSignaturesAreWrittenAsReceived) {
  exec(
      "INSERT INTO refused_attachments (tenant_id, id, case_id, art, name, mime, sha256, size, created_at,"
      " created_by, created_by_name, refused_at) VALUES ('t1', 'a1', 'c1', 'foto', 'x.jpg', 'image/jpeg', 'h', 1,"
      " 'x', 'anna', 'Anna', 'x')");
  CaseImage img = bare("c1");
  AttachmentImage a;
  a.id = "a1";
  a.art = "foto";
  a.name = "Ausweis.jpg";
  a.mime = "image/jpeg";
  a.sha256 = "f1";
  a.thumb_sha256 = "t1";
  a.size = 1234;
  a.created_at = "2026-03-01T10:00:00Z";
  a.created_by = "anna";
  a.created_by_name = "Anna";
  a.title = "Ausweis";
  a.removed_at = "2026-03-02T10:00:00Z";
  img.attachments.push_back(a);
  deregistrations::Deregistration d;
  d.id = "d1";
  d.case_id = "another-case";
  d.place_id = "kasse";
  d.attachment_ids = {"a1"};
  d.way = DeregistrationWay::letter;
  d.created_at = "x";
  d.created_by = "anna";
  d.mail_unsure = true;
  img.deregistrations.push_back(d);
  d.id = "d2";
  d.way.reset();
  d.attachment_ids.clear();
  d.mail_unsure = false;
  img.deregistrations.push_back(d);
  img.signatures.push_back({"s1", "v1", "angehoerige", "Eva Meier", "png", "pdf", "x", "anna", "Anna", std::nullopt,
                            std::string("2026-03-01T11:00:00Z")});
  auto r = insert_case_image(c(), kTenant, img);
  ASSERT_TRUE(r) << r.error().message();

  EXPECT_EQ(count("SELECT COUNT(*) FROM refused_attachments"), 0) << "the server holds the attachment now";
  EXPECT_EQ(query_row(c(),
                      "SELECT case_id || '|' || title || '|' || thumb_sha256 || '|' || size || '|' || removed_at ||"
                      " '|' || (op_id IS NULL) || (purged_at IS NULL) FROM attachments",
                      {}, col_text)
                .value(),
            "c1|Ausweis|t1|1234|2026-03-02T10:00:00Z|11");
  EXPECT_EQ(
      query_row(c(),
                "SELECT group_concat(id || ':' || case_id || ':' || COALESCE(way, '-') || ':' ||"
                " attachment_ids_json || ':' || mail_unsure, ' ') FROM (SELECT * FROM deregistrations ORDER BY id)",
                {}, col_text)
          .value(),
      R"(d1:c1:letter:["a1"]:1 d2:c1:-:[]:0)");
  EXPECT_EQ(query_row(c(),
                      "SELECT case_id || '|' || signer || '|' || (device_name IS NULL) || '|' || device_time"
                      " FROM document_signatures",
                      {}, col_text)
                .value(),
            "c1|Eva Meier|1|2026-03-01T11:00:00Z");
  EXPECT_EQ(delete_case_rows(c(), kTenant, "c1").value(), 2 + 1 + 1 + 2 + 1);
}

TEST_F(CaseImageTest, ASignatureThatExistsFailsTheInsert) {
  CaseImage img = bare("c1");
  img.signatures.push_back({"s1", "v1", "a", "E", "png", "pdf", "x", "anna", "Anna", std::nullopt, std::nullopt});
  img.signatures.push_back({"s1", "v2", "b", "E", "png", "pdf", "x", "anna", "Anna", std::nullopt, std::nullopt});
  EXPECT_EQ(insert_case_image(c(), kTenant, img).error().code(), ErrorCode::Sqlite);
}

TEST_F(CaseImageTest, FreeTaskReplacesTheDevicesOwn) {
  exec(
      "INSERT INTO tasks (tenant_id, id, name, automation, status, idempotency_key, created_at)"
      " VALUES ('t1', 'device-task', 'x', 'human_required', 'open', 'rule:r1', 'x')");
  TaskImage t = task("server-task", "rule:r1");
  t.title = "";
  t.request_person = "anna";
  ASSERT_TRUE(replace_free_task(c(), kTenant, t));
  EXPECT_EQ(query_row(c(), "SELECT id || '|' || title || '|' || assignee_ids || '|' || request_person FROM tasks", {},
                      col_text)
                .value(),
            "server-task||[]|anna");
}

}  // namespace
}  // namespace pelora::store
