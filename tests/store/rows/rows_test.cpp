// Stored file sizes, text checks, seal-key hex forms and the orders of the
// rooms list and of a case action's rights checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "domain/rights/rights_json.hpp"
#include "store/activity/activity_log_link.hpp"
#include "store/rows/file_checks.hpp"
#include "store/rows/list_filters.hpp"
#include "store/rows/list_orders.hpp"
#include "support/ids/mark_id.hpp"
#include "support/text/hex.hpp"
#include "support/time/iso_text.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

TEST(AttachmentFileSize, MeasuresTheStoredFileOrReportsItMissing) {
  auto c = testing::memory_connection();
  ASSERT_TRUE(execute_script(*c,
                             "CREATE TABLE attachment_files (tenant_id TEXT, sha256 TEXT, bytes BLOB);"
                             "INSERT INTO attachment_files VALUES ('t1', 'abc', zeroblob(524288));"
                             "INSERT INTO attachment_files VALUES ('t1', 'empty', x'');"));
  EXPECT_EQ(attachment_file_size(*c, "t1", "abc"), 524288u);
  EXPECT_EQ(attachment_file_size(*c, "t1", "empty"), 0u);
  auto missing = attachment_file_size(*c, "t2", "abc");
  ASSERT_FALSE(missing.has_value());
  EXPECT_TRUE(missing.error().is(ErrorCode::AttachmentFileMissing));
  EXPECT_EQ(missing.error().field(0), "abc");
  EXPECT_EQ(missing.error().message(), "Die Datei des Anhangs fehlt.");
}

TEST(TextCheck, ControlAndFormatCharacters) {
  struct Row {
    const char* text;
    bool flagged;
  };
  const Row rows[] = {
      {"Anna Müller", false},        {"Zoë Ångström-Çelik", false}, {"", false},
      {"Tab\there", true},           {"Zeile\n", true},             {"del\x7f", true},
      {"c1 \xc2\x85", true},         {"soft\xc2\xad hyphen", true},  {"zero\xe2\x80\x8bwidth", true},
      {"rtl \xe2\x80\x8f mark", true}, {"bom \xef\xbb\xbf", true},    {"broken \xc3", true},
      {"tag \xf3\xa0\x80\x81", true},
  };
  for (const Row& row : rows) EXPECT_EQ(has_control_chars(row.text), row.flagged) << row.text;
}

TEST(SealKeyHex, PublicKeyAndParsing) {
  // The X25519 test vector of RFC 7748 (Alice).
  const auto secret =
      *text::from_hex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
  std::array<std::uint8_t, 32> s{};
  std::copy(secret.begin(), secret.end(), s.begin());
  EXPECT_EQ(seal_public_key_hex(s), "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");

  const std::string hex64 = "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a";
  auto key = parse_key_hex(hex64);
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(text::to_hex(*key), hex64);
  for (std::string bad : {hex64.substr(0, 62), hex64 + "00", hex64.substr(0, 63), std::string(64, 'g'), std::string()})
    EXPECT_FALSE(parse_key_hex(bad).has_value()) << bad;
}

TEST(NaturalOrder, DigitRunsCompareAsNumbers) {
  struct Row {
    const char* a;
    const char* b;
    int expected;  // -1, 0, 1
  };
  const Row rows[] = {
      {"Raum 2", "Raum 10", -1}, {"Raum 02", "Raum 2", 0}, {"Raum", "Raum 1", -1}, {"B", "a", -1},
      {"a10b", "a9c", 1},        {"x007", "x7", 0},        {"Ä", "Z", 1},        {"", "", 0},
  };
  for (const Row& row : rows) {
    const auto c = natural_cmp(row.a, row.b);
    const int got = c < 0 ? -1 : c > 0 ? 1 : 0;
    EXPECT_EQ(got, row.expected) << row.a << " vs " << row.b;
  }
}

TEST(RoomOrder, BranchLocationPositionNameId) {
  std::vector<RoomSortKey> rooms = {
      {"b1", "l1", std::nullopt, "Raum 1", "r1"}, {"b1", "l1", 5, "Raum 10", "r2"},
      {"b1", "l1", 5, "Raum 2", "r3"},            {"b1", "l1", 5, "Raum 02", "r0"},
      {std::nullopt, "l9", 99, "Z", "r4"},        {"b1", std::nullopt, 7, "A", "r5"},
      {"a0", "l1", 1, "A", "r6"},
  };
  sort_rooms(rooms, [](const RoomSortKey& k) -> const RoomSortKey& { return k; });
  std::vector<std::string> ids;
  for (const auto& r : rooms) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"r4", "r6", "r5", "r0", "r3", "r2", "r1"}));
}

TEST(CaseRequirementOrder, EditingCasesComesFirstOthersKeepTheirOrder) {
  using domain::Area;
  using domain::Requirement;
  std::vector<Requirement> needs = {Requirement::area(Area::Kalender, "sehen"), Requirement::right(domain::Right::Export),
                                    Requirement::area(Area::Faelle, "bearbeiten"),
                                    Requirement::area(Area::Faelle, "sehen")};
  order_case_requirements(needs);
  EXPECT_EQ(needs, (std::vector<Requirement>{Requirement::area(Area::Faelle, "bearbeiten"),
                                             Requirement::area(Area::Kalender, "sehen"),
                                             Requirement::right(domain::Right::Export),
                                             Requirement::area(Area::Faelle, "sehen")}));
}

TEST(ValueHelpers, LogLinkTakesTextOnly) {
  auto c = testing::memory_connection();
  ASSERT_TRUE(activity_log::register_log_link(*c));
  auto link = [&](std::string_view sql) { return query_row(*c, sql, {}, col_text); };
  EXPECT_EQ(link("SELECT log_link(NULL, 'e')"), activity_log::link_hash(std::nullopt, "e"));
  EXPECT_EQ(link("SELECT log_link('ab', 'e')"), activity_log::link_hash("ab", "e"));
  for (const char* bad : {"SELECT log_link(NULL, 5)", "SELECT log_link(NULL, NULL)", "SELECT log_link(7, 'e')",
                          "SELECT log_link(x'00', 'e')"}) {
    auto r = link(bad);
    ASSERT_FALSE(r) << bad;
    EXPECT_NE(r.error().message().find("invalid column type"), std::string::npos) << r.error().message();
  }
}

TEST(ListHelpers, LatestEntryByInstantAndReferencedIds) {
  auto at = [](const char* t) { return *time::parse_rfc3339(t); };
  const std::vector<std::string> entries = {"a", "b", "c", "d"};
  // 10:00+02:00 is 08:00 UTC, earlier than 09:00Z; of equal instants the later wins.
  const std::vector<time::OffsetDateTime> times = {at("2026-03-01T09:00:00Z"), at("2026-03-01T10:00:00+02:00"),
                                                   at("2026-03-01T11:00:00+02:00")};
  auto latest = latest_by_time<std::string>(entries, times);
  ASSERT_TRUE(latest);
  EXPECT_EQ(latest->first, "c");
  EXPECT_EQ(latest_by_time<std::string>(std::span(entries).first(2), times)->first, "a");
  EXPECT_FALSE(latest_by_time<std::string>({}, times));

  const domain::FieldValues values = {{"a", domain::FieldValue::ref("p1")}, {"b", domain::FieldValue::text("p2")}};
  const std::vector<std::string> keys = {"b", "missing", "a"};
  EXPECT_EQ(referenced_ids(values, keys), (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, "p1"}));
}

}  // namespace
}  // namespace pelora::store
