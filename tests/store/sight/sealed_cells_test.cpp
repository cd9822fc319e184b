// Table rows turned into sealed cells and written back.
#include "store/sight/sealed_cells.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/json/json.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

using sealed::cell_value;
using sealed::row_cells;

class SealedCellsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(execute_script(*db_, "CREATE TABLE t (n, i, r, s, b, e)")); }
  Result<std::vector<std::vector<SqlCell>>> cells(std::string_view sql) { return query_rows(*db_, sql, {}, row_cells); }
  std::unique_ptr<Connection> db_ = testing::memory_connection();
};

TEST_F(SealedCellsTest, EachColumnKeepsItsOwnKind) {
  ASSERT_TRUE(execute(*db_, "INSERT INTO t VALUES (NULL, 7, 2.5, 'x', x'0001', x'')"));
  auto rows = cells("SELECT * FROM t");
  ASSERT_TRUE(rows) << rows.error().message();
  const std::vector<SqlCell> expected = {SqlNull{},          std::int64_t{7},       2.5,
                                         SqlCell::text("x"), SqlCell::blob("AAE="), SqlCell::blob("")};
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front(), expected);
  // The first four cells as the sealed table copy writes them.
  std::vector<SqlCell> four(expected.begin(), expected.begin() + 4);
  EXPECT_EQ(json::to_text(four), R"(["Null",{"Int":7},{"Real":2.5},{"Text":"x"}])");
}

TEST_F(SealedCellsTest, TextThatIsNotUtf8FailsTheRow) {
  ASSERT_TRUE(execute(*db_, "INSERT INTO t (s) VALUES (CAST(x'ff' AS TEXT))"));
  auto rows = cells("SELECT s FROM t");
  ASSERT_FALSE(rows);
  EXPECT_NE(rows.error().message().find("UTF-8"), std::string::npos) << rows.error().message();
}

TEST(SealedCells, NonFiniteRealsAreWrittenAsNull) {
  EXPECT_EQ(json::to_text(SqlCell(std::numeric_limits<double>::infinity())), R"({"Real":null})");
  EXPECT_EQ(json::to_text(SqlCell(std::nan(""))), R"({"Real":null})");
}

TEST(SealedCells, CellsTurnBackIntoValues) {
  EXPECT_EQ(cell_value(SqlNull{}), Value());
  EXPECT_EQ(cell_value(std::int64_t{-3}), Value(-3));
  EXPECT_EQ(cell_value(2.5), Value(2.5));
  EXPECT_EQ(cell_value(SqlCell::text("x")), Value("x"));
  EXPECT_EQ(cell_value(SqlCell::blob("AAE=")), Value(Bytes{0, 1}));
  EXPECT_EQ(cell_value(SqlCell::blob("")), Value(Bytes{}));
  for (const char* bad : {"AA*=", "AAE", "AAF="}) {
    auto v = cell_value(SqlCell::blob(bad));
    ASSERT_FALSE(v) << bad;
    EXPECT_TRUE(v.error().is(ErrorCode::Encoding)) << v.error().message();
  }
}

TEST(SealedCells, ColumnNamesCannotLeaveTheirQuotes) {
  const std::vector<std::string> names = {"id", "a\"b", "\"; DROP TABLE x; --"};
  EXPECT_EQ(sealed::quoted_column_names(names),
            (std::vector<std::string>{"\"id\"", "\"ab\"", "\"; DROP TABLE x; --\""}));
  TableRows rows{"cases", {"id", "a\"b"}, {}};
  EXPECT_EQ(sealed::restore_insert_sql(rows), R"(INSERT INTO "cases" ("id", "ab") VALUES (?1, ?2))");
}

TEST_F(SealedCellsTest, RowsAreWrittenBackAsTheyWereRead) {
  ASSERT_TRUE(execute(*db_, "INSERT INTO t VALUES (NULL, 7, 2.5, 'x', x'0001', x''), (1, 2, 3, 4, 5, 6)"));
  auto read = cells("SELECT * FROM t ORDER BY rowid");
  ASSERT_TRUE(read);
  TableRows copy{"t", {"n", "i", "r", "s", "b", "e"}, *read};
  ASSERT_TRUE(execute(*db_, "DELETE FROM t"));
  EXPECT_EQ(sealed::restore_rows(*db_, copy), 2);
  EXPECT_EQ(cells("SELECT * FROM t ORDER BY rowid"), *read);

  // A broken blob stops the restore with `Encoding`.
  copy.rows = {{SqlNull{}, SqlNull{}, SqlNull{}, SqlNull{}, SqlCell::blob("!!"), SqlNull{}}};
  auto broken = sealed::restore_rows(*db_, copy);
  ASSERT_FALSE(broken);
  EXPECT_TRUE(broken.error().is(ErrorCode::Encoding));
}

}  // namespace
}  // namespace pelora::store
