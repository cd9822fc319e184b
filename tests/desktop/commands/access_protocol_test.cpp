#include "desktop/commands/access_protocol.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include "store/attachments/device_access_notes.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::desktop {
namespace {

class AccessProtocol : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(17, true));
    db_.clock().set_now(time::Instant::from_unix(1'772'359'200));  // 2026-03-01T10:00:00Z
    ASSERT_TRUE(db_.run(
        "INSERT INTO invoices (tenant_id, id, case_id, kind, status, number, issued_at, service_date, recipient_name, "
        "totals_json, created_at, created_by, e_invoice, xml, company_id, currency, deposit) VALUES "
        "('t1', 'i1', 'c1', 'invoice', 'issued', '2024-017', '2026-01-10', '2026-01-08', 'Erika Muster', "
        "'{\"rates\":[],\"outlay_cents\":0,\"total_cents\":0}', '2026-01-08T10:00:00Z', 'Anna', 1, '<x/>', 'f1', "
        "'EUR', 0), "
        "('t1', 'i2', NULL, 'invoice', 'draft', NULL, NULL, '2026-01-09', '', "
        "'{\"rates\":[],\"outlay_cents\":0,\"total_cents\":0}', '2026-01-09T10:00:00Z', 'Anna', 0, NULL, 'f1', "
        "'EUR', 0);"));
  }

  // Notes the entry and answers what went to standard error.
  std::string note(const EntryResult& entry) {
    std::FILE* errors = std::tmpfile();
    note_opened_in_protocol(session_, entry, errors);
    std::rewind(errors);
    std::string text;
    for (int ch; (ch = std::fgetc(errors)) != EOF;) text += static_cast<char>(ch);
    std::fclose(errors);
    return text;
  }
  std::vector<store::attachments::DeviceAccessNote> queued() {
    return store::attachments::access_notes_to_send(db_.store(), "t1", 100).value();
  }
  std::size_t logged(std::string_view case_id) { return store::access_notes(db_.store(), "t1", case_id).value().size(); }

  store::testing::TempStore db_;
  ProtocolSession session_{db_.store(), "t1", {"p1", "Anna"}, std::string("PC-Büro")};
};

TEST_F(AccessProtocol, EntriesNameTheRecordItsCaseAndTheWay) {
  struct Case {
    EntryResult entry;
    std::string target_id, label, summary;
    std::optional<std::string> case_id;
  };
  const Case cases[] = {
      {invoice_access_entry(db_.store(), "t1", "i1", kDownloaded, true), "i1", "2024-017",
       "Rechnung „2024-017“ als XRechnung heruntergeladen", "c1"},
      {invoice_access_entry(db_.store(), "t1", "i2", kOpened, false), "i2", "", "Rechnung „“ geöffnet", std::nullopt},
      {deregistrations_printed_entry("c9"), "c9", "Abmeldungen", "Abmeldungen gedruckt", "c9"},
      {card_download_entry("k1", "c1", "Trauerkarte Müller"), "k1", "Trauerkarte Müller",
       "Davuzovadod-Karte „Trauerkarte Müller“ heruntergeladen", "c1"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.entry && *c.entry) << c.summary;
    const AccessEntry& e = **c.entry;
    EXPECT_EQ(e.target_id, c.target_id);
    EXPECT_EQ(e.target_label, c.label);
    EXPECT_EQ(e.summary, c.summary);
    EXPECT_EQ(e.case_id, c.case_id);
  }
}

TEST_F(AccessProtocol, AnAccessIsNotedOnceInTenMinutesPerWay) {
  const auto opened = invoice_access_entry(db_.store(), "t1", "i1", kOpened, false);
  EXPECT_EQ(note(opened), "");
  db_.clock().advance(std::chrono::minutes(9));
  EXPECT_EQ(note(opened), "");
  EXPECT_EQ(note(invoice_access_entry(db_.store(), "t1", "i1", kDownloaded, false)), "");
  EXPECT_EQ(logged("c1"), 2u);
  auto notes = queued();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].way, "geöffnet");
  EXPECT_EQ(notes[0].at, "2026-03-01T10:00:00Z");
  EXPECT_EQ(notes[0].summary, "Rechnung „2024-017“ geöffnet");
  EXPECT_EQ(notes[1].way, "heruntergeladen");
  db_.clock().advance(std::chrono::minutes(2));
  EXPECT_EQ(note(opened), "");
  EXPECT_EQ(logged("c1"), 3u);
  EXPECT_EQ(queued().size(), 3u);
}

TEST_F(AccessProtocol, FailuresOnlyWriteTheirLineAndNothingIsNotedWithoutAnEntry) {
  EXPECT_EQ(note(EntryResult{std::nullopt}), "");
  const std::string line = note(invoice_access_entry(db_.store(), "t1", "gibt-es-nicht", kOpened, false));
  EXPECT_TRUE(line.starts_with("the open could not be noted for the Protokoll (kind: \"internal\", message: "))
      << line;
  EXPECT_TRUE(line.ends_with(", unmet: [], need: none, changed: [])\n")) << line;
  EXPECT_TRUE(queued().empty());
}

}  // namespace
}  // namespace pelora::desktop
