// Text codes of store rows and the value columns of conflicts.
#include "store/rows/text_codes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

// Reads `value` (bound as ?1, NULL when absent) as column 0 with `read`.
template <class F>
auto read_one(Connection& c, std::optional<std::string> value, F read) {
  return query_row(c, "SELECT ?1", {Value(value)}, read);
}

TEST(TextCodes, StrictCodesRefuseUnknownTexts) {
  auto c = testing::memory_connection();
  EXPECT_EQ(read_one(*c, "duplicate", [](const Row& r) { return conflict_kind_at(r, 0); }), ConflictKind::duplicate);
  EXPECT_EQ(read_one(*c, "kept_current", [](const Row& r) { return resolution_at(r, 0); }).value(),
            std::optional<Resolution>(Resolution::kept_current));
  EXPECT_EQ(read_one(*c, std::nullopt, [](const Row& r) { return resolution_at(r, 0); }).value(),
            std::optional<Resolution>());
  EXPECT_EQ(read_one(*c, "letter", [](const Row& r) { return reminder_way_at(r, 0); }), ReminderWay::letter);

  struct Row_ {
    const char* text;
    std::function<std::optional<Error>(Connection&, const char*)> read;
    const char* message;
  };
  auto failure = [](auto result) -> std::optional<Error> {
    if (result) return std::nullopt;
    return result.error();
  };
  const Row_ rows[] = {
      {"Kept_current",
       [&](Connection& cc, const char* t) { return failure(read_one(cc, t, [](const Row& r) { return resolution_at(r, 0); })); },
       "unknown resolution `Kept_current`"},
      {"merge",
       [&](Connection& cc, const char* t) { return failure(read_one(cc, t, [](const Row& r) { return conflict_kind_at(r, 0); })); },
       "unknown conflict kind `merge`"},
      {"fax",
       [&](Connection& cc, const char* t) { return failure(read_one(cc, t, [](const Row& r) { return reminder_way_at(r, 0); })); },
       "unknown reminder way `fax`"},
  };
  for (const Row_& row : rows) {
    auto e = row.read(*c, row.text);
    ASSERT_TRUE(e.has_value()) << row.text;
    EXPECT_TRUE(e->is(ErrorCode::Sqlite));
    EXPECT_NE(e->message().find(row.message), std::string::npos) << e->message();
  }
  for (Resolution r : {Resolution::took_device, Resolution::kept_current, Resolution::acknowledged})
    EXPECT_EQ(read_one(*c, std::string(code_text(r)), [](const Row& row) { return resolution_at(row, 0); }).value(),
              std::optional<Resolution>(r));
}

TEST(TextCodes, RhythmReadsUnknownTextsAsDaily) {
  auto c = testing::memory_connection();
  const std::pair<std::optional<std::string>, Rhythm> rows[] = {
      {"weekly", Rhythm::weekly}, {"monthly", Rhythm::monthly}, {"daily", Rhythm::daily},
      {"yearly", Rhythm::daily},  {"", Rhythm::daily},          {"Weekly", Rhythm::daily},
  };
  for (const auto& [text, rhythm] : rows)
    EXPECT_EQ(read_one(*c, text, [](const Row& r) { return rhythm_at(r, 0); }), rhythm) << text.value_or("NULL");
}

TEST(ConflictValues, WrittenAndReadBack) {
  auto c = testing::memory_connection();
  EXPECT_TRUE(conflict_value_column(ConflictKind::duplicate, domain::FieldValue::text("x")).is_null());
  EXPECT_EQ(conflict_value_column(ConflictKind::field, std::nullopt), Value("null"));
  const Value stored = conflict_value_column(ConflictKind::field, domain::FieldValue::text("Anna"));
  ASSERT_TRUE(std::holds_alternative<std::string>(stored.v));

  auto back = query_row(*c, "SELECT ?1", {stored}, [](const Row& r) { return conflict_value_at(r, 0); });
  ASSERT_TRUE(back.has_value()) << back.error().message();
  EXPECT_EQ(*back, std::optional<domain::FieldValue>(domain::FieldValue::text("Anna")));

  for (const Value& none : {Value{}, Value("null")}) {
    auto v = query_row(*c, "SELECT ?1", {none}, [](const Row& r) { return conflict_value_at(r, 0); });
    ASSERT_TRUE(v.has_value());
    EXPECT_FALSE(v->has_value());
  }
  auto bad = query_row(*c, "SELECT 1, ?1", {Value("{kaputt")}, [](const Row& r) { return conflict_value_at(r, 1); });
  ASSERT_FALSE(bad.has_value());
  EXPECT_TRUE(bad.error().is(ErrorCode::Sqlite));
  EXPECT_NE(bad.error().message().find("index: 1"), std::string::npos) << bad.error().message();
}

}  // namespace
}  // namespace pelora::store
