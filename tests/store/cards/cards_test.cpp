#include "store/cards/cards.hpp"

#include <gtest/gtest.h>

#include "store/cards/card_printing.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store::cards {
namespace {

using testing::bytes_of;
using testing::ok;

std::int64_t count(Connection& c, std::string_view table) {
  return query_row(c, "SELECT COUNT(*) FROM " + std::string(table), {}, col_integer).value_or(-1);
}

class Cards : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(25, false));
    ASSERT_TRUE(db_.run(
        "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) "
        "VALUES ('t1', 'sterbefall', 1, 'Sterbefall', '{}', 'x');"
        "INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, clock, created_at, "
        "updated_at) VALUES ('t1', 'c1', 'sterbefall', 1, 1, 0, 'x', 'x'), "
        "('t1', 'c2', 'sterbefall', 1, 1, 0, 'x', 'x');"
        "INSERT INTO cards (tenant_id, id, case_id, product, title, draft_json, created_by, created_at, updated_by, "
        "updated_at) VALUES ('t1', 'k1', 'c1', 'trauerkarte', 'Karte', '{}', 'Ute', 'x', 'Ute', 'x'), "
        "('t1', 'k2', 'c2', 'anzeige', 'Anzeige', '{}', 'Ute', 'x', 'Udo', 'x');"
        "INSERT INTO card_variants (tenant_id, card_id, variant, doc_json, created_by, created_at) VALUES "
        "('t1', 'k1', 2, '{}', 'Ute', 'x'), ('t1', 'k2', 2, '{}', 'Ute', 'x');"
        "INSERT INTO card_versions (tenant_id, card_id, version, milestone, doc_json, values_json, created_by, "
        "created_at) VALUES ('t1', 'k1', 1, 'gesendet', '{}', '{}', 'Ute', 'x'), "
        "('t1', 'k2', 1, 'gesendet', '{}', '{}', 'Ute', 'x'), ('t1', 'k2', 2, 'freigegeben', '{}', '{}', 'Ute', "
        "'x');"
        "INSERT INTO card_shares (tenant_id, id, card_id, token_hash, docs_json, values_json, created_by, "
        "created_at, expires_at, revoked_at, sent_version) VALUES "
        "('t1', 's1', 'k1', 'open', '[]', '{}', 'Ute', 'x', '2026-06-01T00:00:00Z', NULL, 1), "
        "('t1', 's2', 'k1', 'revoked', '[]', '{}', 'Ute', 'x', '2026-06-01T00:00:00Z', 'y', 1), "
        "('t1', 's3', 'k1', 'expired', '[]', '{}', 'Ute', 'x', '2026-05-01T00:00:00Z', NULL, 1), "
        "('t1', 's4', 'k2', 'closed', '[]', '{}', 'Ute', 'x', '2026-06-01T00:00:00Z', NULL, 1);"
        "INSERT INTO card_comments (tenant_id, id, share_id, card_id, text, author_name, created_at) VALUES "
        "('t1', 'm1', 's1', 'k1', 'Schöner', 'Eva', 'x'), ('t1', 'm2', 's4', 'k2', 'Gut', 'Eva', 'x');"));
  }
  Store& store() { return db_.store(); }
  testing::TempStore db_;
};

TEST_F(Cards, ASaveFromAStaleEditorIsRefusedNamingWhoChangedIt) {
  EXPECT_EQ(save_draft(store(), "t1", "k2", 1, "{\"neu\":1}", "Eva", "y"), 2);
  auto stale = save_draft(store(), "t1", "k2", 1, "{\"alt\":1}", "Ute", "z");
  ASSERT_FALSE(stale);
  EXPECT_EQ(stale.error().code(), ErrorCode::CardChanged);
  EXPECT_EQ(stale.error().message(), "Gerade von Eva geändert – neu laden");
  EXPECT_EQ(save_draft(store(), "t1", "k9", 1, "{}", "Eva", "y").error().code(), ErrorCode::UnknownCard);
  EXPECT_EQ(query_row(db_.c(), "SELECT draft_json FROM cards WHERE id = 'k2'", {}, col_text), "{\"neu\":1}");
}

TEST_F(Cards, DeletingACardTakesItsDraftsLinksAndCommentsButKeepsItsVersions) {
  ASSERT_TRUE(delete_card(store(), "t1", "k1", "2026-05-02T00:00:00Z"));
  EXPECT_EQ(delete_card(store(), "t1", "k1", "later").error().code(), ErrorCode::UnknownCard);
  EXPECT_EQ(save_draft(store(), "t1", "k1", 2, "{}", "Eva", "y").error().code(), ErrorCode::UnknownCard);
  EXPECT_EQ(count(db_.c(), "card_variants WHERE card_id = 'k1'"), 0);
  EXPECT_EQ(count(db_.c(), "card_shares WHERE card_id = 'k1'"), 0);
  EXPECT_EQ(count(db_.c(), "card_comments WHERE card_id = 'k1'"), 0);
  EXPECT_EQ(count(db_.c(), "card_versions WHERE card_id = 'k1'"), 1);
  EXPECT_EQ(count(db_.c(), "card_shares WHERE card_id = 'k2'"), 1);  // the other card keeps its own
}

TEST_F(Cards, VersionsAreFrozenAndACaseTakesItsCardsAlong) {
  auto update = execute(db_.c(), "UPDATE card_versions SET note = 'x' WHERE card_id = 'k1'");
  ASSERT_FALSE(update);
  EXPECT_NE(update.error().message().find("card version is frozen"), std::string::npos);
  ASSERT_TRUE(execute_script(db_.c(), "DELETE FROM cases WHERE id = 'c2';"));
  for (std::string_view table : {"cards", "card_variants", "card_versions", "card_shares", "card_comments"})
    EXPECT_EQ(count(db_.c(), std::string(table) + " WHERE tenant_id = 't1' AND " +
                                 (table == "cards" ? "id" : "card_id") + " = 'k2'"),
              0)
        << table;
}

TEST_F(Cards, ALinkIsFoundByItsTokenWhileValidAndClosedByALaterRelease) {
  const std::string now = "2026-05-15T00:00:00Z";
  auto open = ok(shared_link(store(), "t1", "open", now));
  EXPECT_EQ(open.id, "s1");
  EXPECT_FALSE(open.closed);
  EXPECT_TRUE(ok(shared_link(store(), "t1", "closed", now)).closed);
  for (const char* token : {"revoked", "expired", "none"})
    EXPECT_EQ(shared_link(store(), "t1", token, now).error().code(), ErrorCode::UnknownCardShare) << token;
  auto twice = execute(db_.c(),
                       "INSERT INTO card_shares (tenant_id, id, card_id, token_hash, docs_json, values_json, "
                       "created_by, created_at, expires_at) VALUES ('t1', 's9', 'k2', 'open', '[]', '{}', 'U', 'x', "
                       "'x')");
  EXPECT_FALSE(twice);  // two links never share a token hash
}

TEST_F(Cards, CommentsArePinnedWithAPositionOrGeneral) {
  struct Case {
    std::optional<std::string> panel;
    std::optional<std::int64_t> variant;
    std::optional<double> x, y;
    bool valid;
  };
  const Case cases[] = {
      {"vorderseite", 1, 0.5, 0.25, true},
      {"vorderseite", std::nullopt, 0.5, 0.25, false},
      {"vorderseite", 2, 1.5, 0.25, false},
      {"vorderseite", 2, 0.5, std::nullopt, false},
      {std::nullopt, 2, std::nullopt, std::nullopt, true},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, true},
      {std::nullopt, 2, 0.5, 0.5, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(comment_placement_valid(k.panel, k.variant, k.x, k.y), k.valid) << k.panel.value_or("-");
}

TEST_F(Cards, LinkSettingsFallBackValueByValue) {
  EXPECT_EQ(ok(share_settings(store(), "t1", "f2")), (ShareSettings{std::nullopt, std::nullopt, 14, std::nullopt}));
  ASSERT_TRUE(execute_script(
      db_.c(),
      "INSERT INTO card_share_settings (tenant_id, company_id, subject, body, days, logo_sha, updated_by, "
      "updated_at) VALUES ('t1', '', 'Karte für {{name}}', 'Hallo', NULL, 'logo', 'u', 'x'), "
      "('t1', 'f2', NULL, NULL, 21, NULL, 'u', 'x'), ('t1', 'f3', 'Eigen', NULL, NULL, 'eigen', 'u', 'x');"));
  EXPECT_EQ(ok(share_settings(store(), "t1", "f2")), (ShareSettings{"Karte für {{name}}", "Hallo", 21, "logo"}));
  EXPECT_EQ(ok(share_settings(store(), "t1", "f3")), (ShareSettings{"Eigen", "Hallo", 14, "eigen"}));
  EXPECT_EQ(ok(share_settings(store(), "t1", "f9")), (ShareSettings{"Karte für {{name}}", "Hallo", 14, "logo"}));
}

TEST_F(Cards, ADeviceStoreHasNoCards) {
  testing::TempStore device;
  ASSERT_TRUE(device.open(26, true));
  EXPECT_EQ(share_settings(device.store(), "t1", "f1").error().code(), ErrorCode::CardsServerOnly);
  EXPECT_EQ(take_send_lock(device.store(), "t1", "k1", "a", 0, 60).error().code(), ErrorCode::CardsServerOnly);
}

TEST_F(Cards, ANewspaperSendHoldsTheCardUntilFreedOrStale) {
  struct Step {
    const char* token;
    std::int64_t now;
    bool taken;
  };
  const Step steps[] = {
      {"a", 1000, true},   // first send
      {"b", 1100, false},  // a is still sending
      {"b", 1601, true},   // a is older than the longest send (600 s): taken over
      {"a", 1700, false},
  };
  for (const Step& s : steps)
    EXPECT_EQ(take_send_lock(store(), "t1", "k1", s.token, s.now, 600), s.taken) << s.token << s.now;
  ASSERT_TRUE(free_send_lock(store(), "t1", "k1", "a"));  // not the holder: nothing happens
  EXPECT_EQ(take_send_lock(store(), "t1", "k1", "c", 1800, 600), false);
  ASSERT_TRUE(free_send_lock(store(), "t1", "k1", "b"));
  EXPECT_EQ(take_send_lock(store(), "t1", "k1", "c", 1800, 600), true);
}

TEST_F(Cards, PrintingSizesShopsAndOrders) {
  EXPECT_DOUBLE_EQ(anzeige_width_mm(3, 45.0, 4.5), 144.0);
  EXPECT_DOUBLE_EQ(anzeige_width_mm(1, 45.0, 4.5), 45.0);
  EXPECT_EQ(page_correction(1.5, -2, "kurze_kante", true), (PageCorrection{1.5, -2, true}));
  EXPECT_EQ(page_correction(1.5, -2, "kurze_kante", false), (PageCorrection{1.5, -2, false}));
  EXPECT_EQ(page_correction(0, 0, "lange_kante", true), (PageCorrection{0, 0, false}));

  ASSERT_TRUE(execute_script(
      db_.c(),
      "INSERT INTO card_print_shops (tenant_id, id, name, email, delivery_days, is_default, created_by, created_at, "
      "retired_at) VALUES ('t1', 'p1', 'Druck 1', 'a@x', 3, 1, 'u', 'x', NULL), "
      "('t1', 'p2', 'Druck 2', 'b@x', 2, 0, 'u', 'x', NULL), ('t1', 'p3', 'Alt', 'c@x', 2, 0, 'u', 'x', 'y');"
      "INSERT INTO card_print_orders (tenant_id, id, case_id, card_id, card_title, shop_id, shop_name, email, "
      "quantity, paper, address, delivery_on, price_cents, ordered_by, ordered_at) VALUES "
      "('t1', 'o2', 'c1', 'k1', 'Karte', 'p1', 'Druck 1', 'a@x', 50, 'Bütten', 'Hauptstr. 1', '2026-05-10', 9900, "
      "'u', '2026-05-02'), ('t1', 'o1', 'c1', 'gone', 'Alte Karte', 'p9', 'Weg', 'w@x', 20, 'Matt', 'A', "
      "'2026-05-09', NULL, 'u', '2026-05-02'), ('t1', 'o0', 'c2', 'k2', 'Anzeige', 'p1', 'Druck 1', 'a@x', 1, "
      "'-', '-', '2026-05-09', NULL, 'u', '2026-05-01');"));
  ASSERT_TRUE(set_default_print_shop(store(), "t1", "p2"));
  EXPECT_EQ(ok(default_print_shop(store(), "t1")), std::optional<std::string>("p2"));
  EXPECT_EQ(count(db_.c(), "card_print_shops WHERE is_default = 1"), 1);
  EXPECT_EQ(set_default_print_shop(store(), "t1", "p3").error().code(), ErrorCode::UnknownCardEntry);
  EXPECT_EQ(ok(default_print_shop(store(), "t1")), std::optional<std::string>("p2"));

  auto orders = ok(case_print_orders(store(), "t1", "c1"));
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[0].id, "o1");  // same time: by id
  EXPECT_EQ(orders[0].shop_name, "Weg");
  EXPECT_EQ(orders[0].price_cents, std::nullopt);
  EXPECT_EQ(orders[1].price_cents, std::optional<std::int64_t>(9900));
}

TEST_F(Cards, TheMediathekOffersTheHousesTracksAndTheCasesOwn) {
  MusicTrack house{"m1", std::nullopt, "Ave Maria", "Schubert", "ave.mp3", "audio/mpeg", 0, "", 240000, "x", "u"};
  MusicTrack own{"m2", "c1", "Lied", "", "lied.mp3", "audio/mpeg", 0, "", std::nullopt, "x", "u"};
  MusicTrack other{"m3", "c2", "Anderes", "", "lied.mp3", "audio/mpeg", 0, "", std::nullopt, "x", "u"};
  const Bytes song = bytes_of("song");
  auto added = ok(add_music_track(store(), "t1", house, bytes_of("ave")));
  EXPECT_EQ(added.size, 3);
  ASSERT_TRUE(add_music_track(store(), "t1", own, song));
  auto shared = ok(add_music_track(store(), "t1", other, song));
  EXPECT_EQ(count(db_.c(), "music_files"), 2);

  auto titles = [&](std::string_view case_id) {
    std::vector<std::string> out;
    for (const MusicTrack& t : ok(music_for_case(store(), "t1", case_id))) out.push_back(t.title);
    return out;
  };
  EXPECT_EQ(titles("c1"), (std::vector<std::string>{"Ave Maria", "Lied"}));
  EXPECT_EQ(titles("c2"), (std::vector<std::string>{"Anderes", "Ave Maria"}));

  EXPECT_EQ(remove_music_track(store(), "t1", "m2"), true);
  EXPECT_EQ(ok(music_bytes(store(), "t1", shared.sha256)), std::optional<Bytes>(song));  // m3 still names it
  EXPECT_EQ(remove_music_track(store(), "t1", "m3"), true);
  EXPECT_EQ(ok(music_bytes(store(), "t1", shared.sha256)), std::optional<Bytes>());
  EXPECT_EQ(remove_music_track(store(), "t1", "m3"), false);
}

}  // namespace
}  // namespace pelora::store::cards
