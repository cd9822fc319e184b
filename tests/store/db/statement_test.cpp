#include "store/db/statement.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

using Kind = SqliteFailure::Kind;

std::optional<Kind> failure_kind(const Error& e) {
  if (!e.is(ErrorCode::Sqlite) || !e.sqlite_failure()) return std::nullopt;
  return e.sqlite_failure()->kind;
}

// One column read: the SQL value, how it is read, and the failure expected
// (none when the read succeeds).
struct ReadCase {
  const char* label;
  const char* value_sql;
  std::function<Result<Value>(const Row&)> read;
  std::optional<Kind> failure;
  Value expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.label; }

template <class F>
std::function<Result<Value>(const Row&)> as(F f) {
  return [f](const Row& r) -> Result<Value> {
    auto v = f(r);
    if (!v) return std::unexpected(v.error());
    if constexpr (requires { v->has_value(); }) {
      if (!v->has_value()) return Value();
      return Value(**v);
    } else {
      return Value(*v);
    }
  };
}

class ColumnRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ColumnRead, FollowsTheTypeRules) {
  auto c = testing::memory_connection();
  const auto& p = GetParam();
  auto got = query_row(*c, std::string("SELECT ") + p.value_sql + " AS col", {}, p.read);
  if (p.failure) {
    ASSERT_FALSE(got);
    EXPECT_EQ(failure_kind(got.error()), p.failure) << got.error().message();
  } else {
    ASSERT_TRUE(got) << got.error().message();
    EXPECT_EQ(*got, p.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, ColumnRead,
    ::testing::Values(
        ReadCase{"text", "'abc'", as([](const Row& r) { return r.text(0); }), {}, Value("abc")},
        ReadCase{"null_as_text", "NULL", as([](const Row& r) { return r.text(0); }), Kind::WrongType, {}},
        ReadCase{"int_as_text", "1", as([](const Row& r) { return r.text(0); }), Kind::WrongType, {}},
        ReadCase{"bad_utf8", "CAST(x'ff41' AS TEXT)", as([](const Row& r) { return r.text(0); }), Kind::Utf8, {}},
        // Runs of ASCII are checked by the word: a bad byte right after, at
        // the end of, or inside a multi-byte character after one is found.
        ReadCase{"bad_byte_after_ascii_run", "'abcdefghijklmnop' || CAST(x'ff' AS TEXT)",
                 as([](const Row& r) { return r.text(0); }), Kind::Utf8, {}},
        ReadCase{"bad_byte_inside_ascii_word", "CAST(x'6162636465666780686970' AS TEXT)",
                 as([](const Row& r) { return r.text(0); }), Kind::Utf8, {}},
        ReadCase{"cut_character_at_the_end", "'abcdefgh' || CAST(x'c3' AS TEXT)",
                 as([](const Row& r) { return r.text(0); }), Kind::Utf8, {}},
        ReadCase{"overlong_after_ascii_run", "'abcdefgh' || CAST(x'c0af' AS TEXT) || 'abcdefgh'",
                 as([](const Row& r) { return r.text(0); }), Kind::Utf8, {}},
        ReadCase{"mixed_text", "'Grabkreuzständer für Müller, 9 € ' || 'abcdefghijklmnopq'",
                 as([](const Row& r) { return r.text(0); }), {},
                 Value("Grabkreuzständer für Müller, 9 € abcdefghijklmnopq")},
        ReadCase{"text_view", "'Öffnungszeiten 8–12 Uhr'", as([](const Row& r) { return r.text_view(0); }), {},
                 Value("Öffnungszeiten 8–12 Uhr")},
        ReadCase{"text_view_bad_utf8", "'abcdefgh' || CAST(x'e282' AS TEXT)",
                 as([](const Row& r) { return r.text_view(0); }), Kind::Utf8, {}},
        ReadCase{"null_optional_text", "NULL", as([](const Row& r) { return r.optional_text(0); }), {}, Value()},
        ReadCase{"u32_max", "4294967295", as([](const Row& r) { return r.u32(0); }), {},
                 Value(std::int64_t{4294967295})},
        ReadCase{"u32_over", "4294967296", as([](const Row& r) { return r.u32(0); }), Kind::OutOfRange, {}},
        ReadCase{"u32_negative", "-1", as([](const Row& r) { return r.u32(0); }), Kind::OutOfRange, {}},
        ReadCase{"u64_negative", "-1", as([](const Row& r) { return r.u64(0); }), Kind::OutOfRange, {}},
        ReadCase{"flag_two", "2", as([](const Row& r) { return r.flag(0); }), {}, Value(true)},
        ReadCase{"flag_text", "'1'", as([](const Row& r) { return r.flag(0); }), Kind::WrongType, {}},
        ReadCase{"flag_null", "NULL", as([](const Row& r) { return r.flag(0); }), Kind::WrongType, {}},
        ReadCase{"real_as_integer", "1.5", as([](const Row& r) { return r.integer(0); }), Kind::WrongType, {}},
        ReadCase{"integer_as_real", "3", as([](const Row& r) { return r.real(0); }), {}, Value(3.0)},
        ReadCase{"text_as_bytes", "'x'", as([](const Row& r) { return r.bytes(0); }), Kind::WrongType, {}},
        ReadCase{"bytes", "x'0102'", as([](const Row& r) { return r.bytes(0); }), {}, Value(Bytes{1, 2})},
        ReadCase{"index_past_end", "1", as([](const Row& r) { return r.integer(1); }), Kind::ColumnIndex, {}},
        ReadCase{"any_value", "2.5", [](const Row& r) { return r.value(0); }, {}, Value(2.5)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Statement, RefusesASecondStatementButAllowsTrailingNoise) {
  auto c = testing::memory_connection();
  auto two = prepare_statement(*c, "SELECT 1; SELECT 2");
  ASSERT_FALSE(two);
  EXPECT_EQ(failure_kind(two.error()), Kind::MultipleStatements);
  EXPECT_TRUE(prepare_statement(*c, "SELECT 1;  -- done\n"));
}

TEST(Statement, ParameterCountMustMatchBeforeAnythingRuns) {
  auto c = testing::memory_connection();
  ASSERT_TRUE(execute_script(*c, "CREATE TABLE t(a, b)"));
  for (const auto& [sql, params] : std::vector<std::pair<const char*, Params>>{
           {"INSERT INTO t(a) VALUES (?1)", {1, 2}}, {"INSERT INTO t(a, b) VALUES (?1, ?2)", {1}}}) {
    auto r = execute(*c, sql, params);
    ASSERT_FALSE(r) << sql;
    EXPECT_EQ(failure_kind(r.error()), Kind::ParameterCount);
  }
  EXPECT_EQ(query_row(*c, "SELECT count(*) FROM t", {}, col_integer), 0);
}

TEST(Statement, RowsOptionalRowsAndExecute) {
  auto c = testing::memory_connection();
  ASSERT_TRUE(execute_script(*c, "CREATE TABLE t(a); INSERT INTO t VALUES (1), (2), ('x'), (4);"));
  auto missing = query_optional_row(*c, "SELECT a FROM t WHERE a = ?1", {99}, col_integer);
  ASSERT_TRUE(missing);
  EXPECT_FALSE(*missing);
  auto required = query_row(*c, "SELECT a FROM t WHERE a = ?1", {99}, col_integer);
  ASSERT_FALSE(required);
  EXPECT_EQ(failure_kind(required.error()), Kind::NoRow);
  auto third_fails = query_rows(*c, "SELECT a FROM t ORDER BY rowid", {}, col_integer);
  ASSERT_FALSE(third_fails);
  EXPECT_EQ(failure_kind(third_fails.error()), Kind::WrongType);
  auto rows_from_execute = execute(*c, "SELECT 1");
  ASSERT_FALSE(rows_from_execute);
  EXPECT_EQ(failure_kind(rows_from_execute.error()), Kind::RowFromExecute);
  EXPECT_TRUE(execute_script(*c, "SELECT 1"));
  EXPECT_EQ(execute(*c, "DELETE FROM t WHERE a < ?1", {3}), 2);
}

TEST(Statement, FailedTransactionLeavesNothingAndAutocommit) {
  auto c = testing::memory_connection();
  ASSERT_TRUE(execute_script(*c, "CREATE TABLE t(a UNIQUE)"));
  auto r = write_transaction(*c, [&]() -> Status {
    if (auto x = execute(*c, "INSERT INTO t VALUES (?1)", {1}); !x) return std::unexpected(x.error());
    if (auto x = execute(*c, "INSERT INTO t VALUES (?1)", {1}); !x) return std::unexpected(x.error());
    return {};
  });
  ASSERT_FALSE(r);
  EXPECT_FALSE(c->in_transaction());
  EXPECT_EQ(query_row(*c, "SELECT count(*) FROM t", {}, col_integer), 0);
}

TEST(Statement, CacheKeepsSixteenMostRecentlyUsed) {
  auto c = testing::memory_connection();
  for (int i = 0; i < 20; ++i) {
    auto s = prepare_cached_statement(*c, "  SELECT " + std::to_string(i) + " ");
    ASSERT_TRUE(s);
    EXPECT_EQ(read_row(*s, {}, col_integer), i);
  }
  EXPECT_EQ(c->cached_count(), Connection::kCacheSize);
  // A statement taken from the cache runs again with fresh bindings.
  for (int round = 0; round < 2; ++round) {
    auto s = prepare_cached_statement(*c, "SELECT ?1 + 1");
    ASSERT_TRUE(s);
    EXPECT_EQ(read_row(*s, {round}, col_integer), round + 1);
  }
  EXPECT_EQ(c->cached_count(), Connection::kCacheSize);
}

}  // namespace
}  // namespace pelora::store
