// The outbox's small steps and the cooling-place checks of case data.
#include "store/mail/outbox_checks.hpp"

#include <gtest/gtest.h>

#include "store/places/cooling_checks.hpp"
#include "store/rows/file_checks.hpp"
#include "support/time/iso_text.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

using domain::FieldValue;
using domain::ListRow;

time::OffsetDateTime at(std::string_view text) {
  return time::parse_rfc3339(text).value();
}

TEST(UtcText, WritesTheInstantAtOffsetZero) {
  EXPECT_EQ(utc_text(at("2024-05-01T08:30:00+02:00")).value(), "2024-05-01T06:30:00Z");
  EXPECT_EQ(utc_text(at("2024-05-01T06:30:00.500Z")).value(), "2024-05-01T06:30:00.5Z");
  EXPECT_EQ(utc_text(at("2024-01-01T00:30:00+01:00")).value(), "2023-12-31T23:30:00Z");
  // A year that cannot be written at offset zero is refused as input.
  auto edge = utc_text(at("0000-01-01T00:30:00+01:00"));
  ASSERT_FALSE(edge.has_value());
  EXPECT_TRUE(edge.error().is(ErrorCode::InvalidInput));
  EXPECT_FALSE(edge.error().message().empty());
}

TEST(IsLater, ComparesInstantsWhateverTheirOffsets) {
  struct Row {
    const char* a;
    const char* b;
    bool later;
  };
  const Row rows[] = {
      {"2024-05-01T08:30:00+02:00", "2024-05-01T06:30:00Z", false},  // the same instant
      {"2024-05-01T06:30:00Z", "2024-05-01T08:30:00+02:00", false},
      {"2024-05-01T06:30:01Z", "2024-05-01T08:30:00+02:00", true},
      {"2024-05-02T00:10:00+02:00", "2024-05-01T23:00:00Z", false},  // later date, earlier instant
      {"2024-05-01T23:00:00Z", "2024-05-02T00:10:00+02:00", true},
      {"2024-05-01T06:30:00.000000001Z", "2024-05-01T06:30:00Z", true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(is_later(at(row.a), at(row.b)), row.later) << row.a << " / " << row.b;
    EXPECT_EQ(text_is_later(row.a, row.b), row.later) << row.a << " / " << row.b;
  }
  EXPECT_FALSE(text_is_later("morgen", "2024-05-01T06:30:00Z"));
  EXPECT_FALSE(text_is_later("2024-05-01T06:30:00Z", "2024-05-01"));
}

TEST(AddressListError, NamesWhyTheListWasRefused) {
  struct Row {
    const char* stopped_at;
    ErrorCode code;
    const char* message;
  };
  const Row rows[] = {
      {"abc", ErrorCode::InvalidEmail, "Ungültige E-Mail-Adresse `abc`."},
      {"k@example.org", ErrorCode::TooManyRecipients, "Höchstens 10 Empfänger-Adressen je Nachricht."},
      {"", ErrorCode::MissingRecipient, "Empfänger fehlt."},
  };
  for (const Row& row : rows) {
    const Error e = address_list_error(row.stopped_at);
    EXPECT_EQ(e.code(), row.code) << row.stopped_at;
    EXPECT_EQ(e.message(), row.message);
  }
  // Fed from the address parser: eleven valid addresses, separators only, a bad part.
  std::string eleven;
  for (int i = 0; i < 11; ++i) eleven += "p" + std::to_string(i) + "@example.org; ";
  for (const auto& [list, code] : {std::pair<std::string, ErrorCode>{eleven, ErrorCode::TooManyRecipients},
                                   {" ;, ; ", ErrorCode::MissingRecipient},
                                   {"a@example.org, abc", ErrorCode::InvalidEmail}}) {
    auto parsed = domain::parse_addresses(list);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << list;
    EXPECT_EQ(address_list_error(std::get<std::string>(parsed)).code(), code) << list;
  }
}

TEST(OutboxTexts, HeldNoteCallTitleAndDifferences) {
  EXPECT_EQ(held_mail_note("Sperre bis Freigabe"),
            "Sperre bis Freigabe: Diese E-Mail geht nicht raus, solange das gilt. Danach sendet sie eine Person aus "
            "der Aufgabe.");
  EXPECT_EQ(call_task_title("Friedhof", std::nullopt), "Friedhof telefonisch informieren");
  EXPECT_EQ(call_task_title("Friedhof", "X"), "Friedhof telefonisch informieren: X");
  EXPECT_FALSE(differs(std::nullopt, std::nullopt));
  EXPECT_TRUE(differs(std::nullopt, std::string()));
  EXPECT_TRUE(differs(std::string("a"), std::nullopt));
  EXPECT_FALSE(differs(std::string("a"), std::string("a")));
  EXPECT_TRUE(differs(std::string("a"), std::string("A")));
}

TEST(ListRows, FindsTheFirstRowAndItsPlace) {
  FieldValue::Rows rows{ListRow{"r1", {{"ort", FieldValue::text("Kapelle")}}},
                        ListRow{"r2", {{"ort", FieldValue::ref("loc1")}}}, ListRow{"r3", {}},
                        ListRow{"r1", {{"ort", FieldValue::text("zweite")}}}};
  const ListRow* first = find_list_row(rows, "r1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(row_place(*first), "Kapelle");
  EXPECT_EQ(row_place(*find_list_row(rows, "r2")), std::nullopt);
  EXPECT_EQ(row_place(*find_list_row(rows, "r3")), std::nullopt);
  EXPECT_EQ(find_list_row(rows, "r9"), nullptr);
}

TEST(LocationEmails, ReadsTheListOrReportsIt) {
  EXPECT_TRUE(location_emails(std::nullopt).value().empty());
  EXPECT_EQ(location_emails(std::string(R"([{"value":"a@x.de","label":"Büro"},{"value":"b@x.de"}])")).value(),
            (std::vector<ContactEntry>{{"a@x.de", "Büro"}, {"b@x.de", std::nullopt}}));
  for (const char* bad : {R"([{"label":"Büro"}])", R"({"value":"a@x.de"})", "kein json"}) {
    auto read = location_emails(std::string(bad));
    ASSERT_FALSE(read.has_value()) << bad;
    EXPECT_TRUE(read.error().is(ErrorCode::Encoding)) << bad;
  }
  EXPECT_EQ(location_emails(std::string(R"([{"label":"Büro"}])")).error().message(),
            "encoding: missing field `value` at line 1 column 18");
}

TEST(TaskTypeActionByKey, ManualAndUnknownTypesHaveNone) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(22, true));
  ASSERT_TRUE(execute_script(
      db.c(),
      "INSERT INTO task_types (tenant_id, id, key, name, kind, action_json, active, created_at) VALUES"
      " ('t1', 'a', 'auto', 'A', 'auto',"
      " '{\"channel\":\"email\",\"to\":\"pool\",\"template\":{\"subject\":\"S\",\"body\":\"B\"}}', 1, 'x'),"
      " ('t1', 'b', 'call', 'B', 'auto', '{\"call\":\"contact\"}', 1, 'x'),"
      " ('t1', 'c', 'manual', 'C', 'manual', '{\"call\":\"contact\"}', 1, 'x'),"
      " ('t1', 'd', 'retired', 'D', 'auto', '{\"call\":\"contact\"}', 0, 'x'),"
      " ('t1', 'e', 'broken', 'E', 'auto', '{\"call\":\"phone\"}', 1, 'x');"));
  EXPECT_EQ(task_type_action_by_key(db.store(), "t1", "auto").value(),
            (TaskTypeAction{TaskAction{SendTo::pool, "S", "B", false}, false}));
  EXPECT_EQ(task_type_action_by_key(db.store(), "t1", "call").value(), (TaskTypeAction{std::nullopt, true}));
  for (const char* none : {"manual", "retired", "unknown"})
    EXPECT_EQ(task_type_action_by_key(db.store(), "t1", none).value(), TaskTypeAction{}) << none;
  EXPECT_TRUE(task_type_action_by_key(db.store(), "t1", "broken").error().is(ErrorCode::Encoding));
}

TEST(AttachmentFileExists, AnswersPerTenant) {
  auto c = testing::memory_connection();
  ASSERT_TRUE(execute_script(*c,
                             "CREATE TABLE attachment_files (tenant_id TEXT, sha256 TEXT, bytes BLOB);"
                             "INSERT INTO attachment_files VALUES ('t1', 'abc', x'01');"));
  EXPECT_TRUE(attachment_file_exists(*c, "t1", "abc").value());
  EXPECT_FALSE(attachment_file_exists(*c, "t2", "abc").value());
  EXPECT_FALSE(attachment_file_exists(*c, "t1", "abd").value());
}

TEST(NumberedKey, OnlyTheCanonicalForm) {
  using P = std::pair<std::string, std::uint32_t>;
  EXPECT_EQ(parse_numbered_key("r1:3"), (P{"r1", 3}));
  EXPECT_EQ(parse_numbered_key("a:b:12"), (P{"a:b", 12}));
  for (const char* bad : {"r1", "r1:", "r1:0", "r1:03", "r1:+3", "r1:-3", "r1:3 ", "r1: 3", "r1:4294967296"})
    EXPECT_EQ(parse_numbered_key(bad), std::nullopt) << bad;
}

TEST(CoolingPlace, TakenFromTheCaseAndCheckedAgainstTheRooms) {
  domain::FieldValues values{{"cooling.place", FieldValue::ref("R:3")}};
  EXPECT_EQ(cooling_place_of(values, kCoolingPlaceKey), "R:3");
  values.emplace("cooling.removed_at", FieldValue::none());
  EXPECT_EQ(cooling_place_of(values, kCoolingPlaceKey), std::nullopt);
  EXPECT_EQ(cooling_place_of({{"cooling.place", FieldValue::text("R:3")}}, kCoolingPlaceKey), std::nullopt);
  EXPECT_EQ(cooling_place_of({}, kCoolingPlaceKey), std::nullopt);

  const auto room = [](std::uint32_t places, bool active) {
    places::Room r;
    r.id = "R";
    r.places = places;
    r.active = active;
    return std::vector<places::Room>{r};
  };
  const auto two = room(2, true), three = room(3, true), idle = room(3, false);
  EXPECT_FALSE(cooling_place_listed(two, "R:3"));
  EXPECT_TRUE(cooling_place_listed(three, "R:3"));
  EXPECT_FALSE(cooling_place_listed(idle, "R:3"));
  EXPECT_FALSE(cooling_place_listed(three, "S:1"));
  EXPECT_FALSE(cooling_place_listed(three, "R:03"));

  EXPECT_TRUE(check_cooling_place({{"cooling.place", FieldValue::ref("R:3")}}, three));
  auto refused = check_cooling_place({{"cooling.place", FieldValue::ref("R:3")}}, two);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().message(), "field `cooling.place` points at `R:3`, which does not exist");
  EXPECT_TRUE(check_cooling_place(
      {{"cooling.place", FieldValue::ref("R:3")}, {"cooling.removed_at", FieldValue::none()}}, two));
}

}  // namespace
}  // namespace pelora::store
