#include <gtest/gtest.h>

#include <algorithm>

#include "store/attachments/attachment_rows.hpp"
#include "store/attachments/device_access_notes.hpp"
#include "store/attachments/refused_attachments.hpp"
#include "store/attachments/stored_files.hpp"
#include "store/codec/action_json.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store::attachments {
namespace {

using testing::bytes_of;
using testing::ok;

using Texts = std::vector<std::string>;

Texts sorted(Texts t) {
  std::sort(t.begin(), t.end());
  return t;
}

class Attachments : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(22, true));
    ASSERT_TRUE(db_.run(
        "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) "
        "VALUES ('t1', 'sterbefall', 1, 'Sterbefall', '{}', 'x');"
        "INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, clock, created_at, "
        "updated_at) VALUES ('t1', 'c1', 'sterbefall', 1, 1, 0, 'x', 'x');"
        "INSERT INTO attachments (tenant_id, id, case_id, field, art, name, mime, sha256, thumb_sha256, size, "
        "created_at, created_by, created_by_name, op_id, removed_at, removed_by, title, removed_by_name, purged_at) "
        "VALUES "
        "('t1', 'a1', 'c1', 'papiere', 'Ausweis', 'a.jpg', 'image/jpeg', 'h1', 't1h', 3, 'x', 'u', 'U', NULL, "
        "NULL, NULL, 'Vorderseite', NULL, NULL), "
        "('t1', 'a2', 'c1', 'papiere', 'Urkunde', 'b.pdf', 'application/pdf', 'h2', NULL, 3, 'x', 'u', 'U', NULL, "
        "'2026-03-01T10:00:00Z', 'u2', NULL, 'Udo', NULL), "
        "('t1', 'a3', 'c1', NULL, 'Foto', 'c.jpg', 'image/jpeg', 'h3', NULL, 3, 'x', 'u', 'U', NULL, "
        "'2026-03-05T10:00:00Z', 'u2', NULL, NULL, NULL), "
        "('t1', 'a4', 'c1', 'papiere', 'Ausweis', 'd.jpg', 'image/jpeg', 'h4', NULL, 3, 'x', 'u', 'U', NULL, "
        "'2026-01-01T10:00:00Z', 'u2', NULL, NULL, '2026-02-01T00:00:00Z'), "
        "('t1', 'a5', 'c1', 'papiere', 'Vollmacht', 'e.pdf', 'application/pdf', 'h5', NULL, 3, 'x', 'u', 'U', "
        "NULL, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO attachment_files (tenant_id, sha256, bytes) VALUES ('t1', 'h1', x'01'), ('t1', 't1h', x'02'), "
        "('t1', 'h2', x'03'), ('t1', 'h5', x'05');"
        "INSERT INTO case_events (tenant_id, case_id, logical_time, kind, payload_json, actor, recorded_at) VALUES "
        "('t1', 'c1', 1, 'attachment_hint_confirmed', '{\"field\":\"papiere\",\"option\":\"erd\"}', 'u', 'x'), "
        "('t1', 'c1', 2, 'attachment_mailed', '{\"attachment_id\":\"a1\",\"place\":\"p1\",\"to\":\"a@b.de\"}', "
        "'u', 'r1'), ('t1', 'c1', 3, 'other', 'kein json', 'u', 'x');"));
  }
  Store& store() { return db_.store(); }
  testing::TempStore db_;
};

TEST_F(Attachments, ReadsBeforeTheActionsSeeRemovedAndPurgedAttachments) {
  EXPECT_EQ(ok(attachment_state(store(), "t1", "a4")),
            std::optional(AttachmentState{"c1", "papiere", "Ausweis", "d.jpg", "h4", std::nullopt, true, true}));
  EXPECT_EQ(ok(attachment_state(store(), "t1", "a9")), std::optional<AttachmentState>());
  EXPECT_EQ(ok(before_removal(store(), "t1", "a1")),
            std::optional(BeforeRemoval{"c1", "papiere", "Ausweis", "a.jpg", "image/jpeg", false}));
  EXPECT_EQ(ok(before_title(store(), "t1", "a1")), std::optional(BeforeTitle{"c1", "Ausweis", "Vorderseite", false}));
  EXPECT_EQ(attachment_exists(store(), "t1", "a2"), true);
  EXPECT_EQ(attachment_removed(store(), "t1", "a2"), true);
  EXPECT_EQ(attachment_removed(store(), "t1", "a1"), false);
  EXPECT_EQ(live_attachment_count(store(), "t1", "c1"), 2);
  EXPECT_EQ(field_attachments(store(), "t1", "c1", "papiere"),
            (std::vector<FieldAttachment>{{"a1", "Ausweis"}, {"a5", "Vollmacht"}}));
  EXPECT_EQ(has_field_attachment(store(), "t1", "c1", "papiere", "Vollmacht"), true);
  EXPECT_EQ(has_field_attachment(store(), "t1", "c1", "papiere", "Urkunde"), false);  // removed
  EXPECT_EQ(hint_confirmed(store(), "t1", "c1", "papiere", "erd"), true);
  EXPECT_EQ(hint_confirmed(store(), "t1", "c1", "papiere", "feuer"), false);
}

TEST_F(Attachments, ThePapierkorbIsNewestFirstAndTellsWhetherTheBytesAreThere) {
  auto trash = ok(papierkorb(store(), "t1", "c1"));
  ASSERT_EQ(trash.size(), 2u);
  EXPECT_EQ(trash[0], (TrashedAttachment{"a3", std::nullopt, "Foto", std::nullopt, "c.jpg", "image/jpeg",
                                         "2026-03-05T10:00:00Z", "", false}));
  EXPECT_EQ(trash[1].id, "a2");
  EXPECT_EQ(trash[1].removed_by_name, "Udo");
  EXPECT_TRUE(trash[1].bytes_present);
  EXPECT_EQ(kept_in_papierkorb(store(), "t1", "h2", "2026-02-01T00:00:00Z"), true);
  EXPECT_EQ(kept_in_papierkorb(store(), "t1", "h2", "2026-04-01T00:00:00Z"), false);
}

TEST_F(Attachments, AttachmentMailsFailOnAnEntryWithoutItsAddressee) {
  EXPECT_EQ(ok(attachment_mails(store(), "t1", "c1")),
            (std::vector<AttachmentMail>{{"a1", "p1", "a@b.de", "r1", "u"}}));
  ASSERT_TRUE(execute_script(db_.c(),
                             "INSERT INTO case_events (tenant_id, case_id, logical_time, kind, payload_json, actor, "
                             "recorded_at) VALUES ('t1', 'c1', 4, 'attachment_mailed', "
                             "'{\"attachment_id\":\"a1\",\"place\":\"p1\"}', 'u', 'r2');"));
  auto r = attachment_mails(store(), "t1", "c1");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().code(), ErrorCode::Sqlite);
}

TEST_F(Attachments, FilesGoOnlyWhenNothingNamesThem) {
  const std::string same = ok(store_file(store(), "t1", bytes_of("foto")));
  EXPECT_EQ(ok(store_file(store(), "t1", bytes_of("foto"))), same);
  EXPECT_EQ(query_row(db_.c(), "SELECT COUNT(*) FROM attachment_files WHERE sha256 = ?1", {same}, col_integer), 1);
  EXPECT_EQ(ok(file_length(store(), "t1", same)), std::optional<std::int64_t>(4));
  EXPECT_EQ(ok(file_bytes(store(), "t1", same)), std::optional<Bytes>(bytes_of("foto")));

  // Each file below is named only by what its name says.
  ASSERT_TRUE(execute_script(
      db_.c(),
      "INSERT INTO attachment_files (tenant_id, sha256, bytes) VALUES ('t1', 'refused', x'01'), "
      "('t1', 'png', x'01'), ('t1', 'mailed', x'01'), ('t1', 'inbound_thumb', x'01'), ('t1', 'in_damaged', x'01'), "
      "('t1', 'queued', x'01'), ('t1', 'queued_damaged', x'01'), ('t1', 'acked', x'01'), ('t1', 'nobody', x'01');"
      "INSERT INTO documents (tenant_id, id, case_id, document_id, template, values_json, idempotency_key, "
      "created_at) VALUES ('t1', 'v1', 'c1', 'auftrag', 't', '{}', 'k', 'x');"
      "INSERT INTO document_signatures (tenant_id, id, case_id, document_row_id, role, signer, png_sha256, "
      "pdf_sha256, signed_at, actor, actor_name) VALUES ('t1', 's1', 'c1', 'v1', 'r', 'S', 'png', 'h5', 'x', 'u', "
      "'U');"
      "INSERT INTO refused_attachments (tenant_id, id, case_id, art, name, mime, sha256, size, created_at, "
      "created_by, created_by_name, refused_at) VALUES ('t1', 'r1', 'c1', 'Foto', 'f', 'm', 'refused', 1, 'x', "
      "'u', 'U', 'x');"
      "INSERT INTO sent_mails (tenant_id, id, at, source, from_name, from_address, to_json, subject, body, state, "
      "actor_id, actor_name) VALUES ('t1', 'm1', 'x', 'rule', 'F', 'f@x', '[]', 's', 'b', 'sent', '', '');"
      "INSERT INTO sent_mail_files (tenant_id, mail_id, position, name, size, sha256, content_type) VALUES "
      "('t1', 'm1', 0, 'n', 1, 'mailed', 'application/pdf');"
      "INSERT INTO inbound_mails (tenant_id, id, received_at, from_address, from_name, to_address, subject, body, "
      "files, status) VALUES ('t1', 'i1', 'x', 'a', 'A', 'b', 's', 'b', "
      "'[\"lose\", {\"sha256\":\"h9\",\"thumb_sha256\":\"inbound_thumb\"}]', 'open'), "
      "('t1', 'i2', 'x', 'a', 'A', 'b', 's', 'b', 'kaputt in_damaged', 'open');"));
  actions::AddAttachment add;
  add.case_id = "c1";
  add.attachment_id = "a8";
  add.sha256 = "queued";
  add.art = add.name = add.mime = "x";
  const std::string queued = write_action(Action{add});
  add.sha256 = "acked";
  const std::string acked = write_action(Action{add});
  ASSERT_TRUE(execute(db_.c(),
                      "INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, "
                      "actor_id, actor_name, device_time, acked_at) VALUES ('t1', 'o1', 1, 'c1', ?1, '{}', 'u', 'U', "
                      "'x', NULL), ('t1', 'o2', 2, 'c1', ?2, '{}', 'u', 'U', 'x', 'y'), ('t1', 'o3', 3, 'c1', "
                      "'{\"type\":\"add_attachment\",\"kaputt\":\"queued_damaged\"}', '{}', 'u', 'U', 'x', NULL)",
                      {queued, acked}));

  EXPECT_EQ(file_in_use(store(), "t1", "png"), true);
  EXPECT_EQ(file_in_use(store(), "t1", "refused"), true);
  EXPECT_EQ(file_in_use(store(), "t1", "t1h"), true);
  EXPECT_EQ(file_in_use(store(), "t1", "h2"), false);  // only a removed attachment names it

  // h2 was removed on 1 March: kept by a cutoff before, gone with one after.
  const Texts unnamed = ok(unnamed_files(store(), "t1", "2026-04-01T00:00:00Z"));
  EXPECT_EQ(unnamed, sorted({"acked", same, "h2", "nobody", "queued", "queued_damaged"}));
  EXPECT_EQ(ok(unnamed_files(store(), "t1", "2026-02-01T00:00:00Z")),
            sorted({"acked", same, "nobody", "queued", "queued_damaged"}));

  const Texts gone = ok(collect_files(store(), "t1", "2026-04-01T00:00:00Z"));
  EXPECT_EQ(gone, sorted({"acked", same, "h2", "nobody"}));
  EXPECT_EQ(file_stored(store(), "t1", "queued"), true);
  EXPECT_EQ(file_stored(store(), "t1", "queued_damaged"), true);
  EXPECT_EQ(file_stored(store(), "t1", "h2"), false);
  EXPECT_EQ(ok(collect_files(store(), "t1", "2026-04-01T00:00:00Z")), Texts{});
}

TEST_F(Attachments, ARefusedAttachmentStaysUntilDiscardedAndItsRowWhileUnsent) {
  ASSERT_TRUE(execute_script(
      db_.c(),
      "INSERT INTO attachments (tenant_id, id, case_id, art, name, mime, sha256, size, created_at, created_by, "
      "created_by_name, op_id) VALUES ('t1', 'n1', 'c1', 'Foto', 'f.jpg', 'image/jpeg', 'h1', 1, 'x', 'u', 'U', "
      "'o1'), ('t1', 'n2', 'c1', 'Foto', 'g.jpg', 'image/jpeg', 'h1', 1, 'x', 'u', 'U', 'o2');"
      "INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, actor_id, "
      "actor_name, device_time) VALUES ('t1', 'o1', 1, 'c1', '{}', '{}', 'u', 'U', 'x'), "
      "('t1', 'o2', 2, 'c1', '{}', '{}', 'u', 'U', 'x'), ('t1', 'o9', 3, 'c1', '{}', '{}', 'u', 'U', 'x');"
      "INSERT INTO conflicts (tenant_id, id, case_id, kind, detail, actor, created_at) VALUES "
      "('t1', 'k1', 'c1', 'action', 'Der Fall ist geschlossen.', 'u', 'x');"));
  RefusedAttachment a{"n1",         "c1", std::nullopt, "Foto", "f.jpg", "image/jpeg", "h1",
                      std::nullopt, 1,    "x",          "u",    "U",     "",           std::nullopt};
  ASSERT_TRUE(record_refusal(store(), "t1", {a, "r", "k1", "o1"}));
  ASSERT_TRUE(record_refusal(store(), "t1", {a, "r2", "k1", "o1"}));
  a.id = "n2";
  ASSERT_TRUE(record_refusal(store(), "t1", {a, "r", std::nullopt, "o2"}));
  auto refused = ok(refused_attachments(store(), "t1", "c1"));
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[0].detail, "Der Fall ist geschlossen.");
  EXPECT_EQ(refused[1].detail, "");
  EXPECT_EQ(ok(refused_case(store(), "t1", "n2")), std::optional<std::string>("c1"));
  EXPECT_EQ(ok(notice(store(), "t1", "k1"))->detail, std::optional<std::string>("Der Fall ist geschlossen."));

  // o1 is acknowledged by its refusal; pretend o2 was queued again unsent.
  ASSERT_TRUE(execute_script(db_.c(), "UPDATE pending_actions SET acked_at = NULL WHERE op_id = 'o2';"));
  EXPECT_EQ(discard_refused(store(), "t1", "n1"), true);
  EXPECT_EQ(discard_refused(store(), "t1", "n2"), true);
  EXPECT_EQ(discard_refused(store(), "t1", "n2"), false);
  EXPECT_EQ(attachment_exists(store(), "t1", "n1"), false);
  EXPECT_EQ(attachment_exists(store(), "t1", "n2"), true);
  EXPECT_EQ(ok(refused_attachments(store(), "t1", "c1")), std::vector<RefusedAttachment>{});
}

TEST_F(Attachments, AccessNotesWaitOldestFirstUntilTheServerTookThem) {
  ASSERT_TRUE(keep_access_note(store(), "t1", {"n2", "2026-01-02", "geöffnet", "c1", "d1", "Auftrag", "s"}));
  ASSERT_TRUE(keep_access_note(store(), "t1", {"n1", "2026-01-03", "heruntergeladen", std::nullopt, "f", "F", "s"}));
  ASSERT_TRUE(keep_access_note(store(), "t1", {"n2", "2026-01-09", "anders", "c1", "d1", "Auftrag", "s"}));
  ASSERT_TRUE(keep_access_note(store(), "t1", {"n0", "2026-01-01", "geöffnet", "c1", "d2", "Vollmacht", "s"}));
  auto first = ok(access_notes_to_send(store(), "t1", 2));
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].id, "n0");
  EXPECT_EQ(first[1], (DeviceAccessNote{"n2", "2026-01-02", "geöffnet", "c1", "d1", "Auftrag", "s"}));
  ASSERT_TRUE(forget_sent_access_notes(store(), "t1", {"n0", "n2"}));
  auto rest = ok(access_notes_to_send(store(), "t1", 10));
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].id, "n1");
}

TEST_F(Attachments, MissingProductImagesListPreviewsBeforePhotos) {
  ASSERT_TRUE(execute_script(
      db_.c(),
      "INSERT INTO products (tenant_id, id, number, name, category_id, created_at, photo_sha256, thumb_sha256) "
      "VALUES ('t1', 'p1', '1', 'Sarg', 'k', 'x', 'aa', 'zz'), ('t1', 'p2', '2', 'Urne', 'k', 'x', 'held', 'bb'), "
      "('t1', 'p3', '3', 'Kreuz', 'k', 'x', NULL, NULL);"
      "INSERT INTO product_photos (tenant_id, sha256, bytes) VALUES ('t1', 'held', x'00');"));
  EXPECT_EQ(ok(missing_product_images(store(), "t1")), (Texts{"bb", "zz", "aa"}));
}

}  // namespace
}  // namespace pelora::store::attachments
