#include "store/db/column_table.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

struct Plot {
  std::string id;
  std::optional<std::string> note;
  std::uint8_t depth = 0;
  std::optional<std::uint32_t> rows;
  bool kept = false;
  std::vector<std::string> words;
  std::size_t note_length = 0;
};

std::vector<std::string> words_of(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at <= s.size();) {
    const std::size_t end = std::min(s.find(' ', at), s.size());
    if (end > at) out.emplace_back(s.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

Result<std::size_t> length_of(std::optional<std::string_view> s) {
  if (s && s->empty()) return std::unexpected(Error::encoding("empty note"));
  return s ? s->size() : 0;
}

constexpr auto kPlotRow =
    column_table(column<&Plot::id>("id"), column<&Plot::note>("note"), column<&Plot::depth>("depth"),
                 column<&Plot::rows>("rows"), column<&Plot::kept>("kept <> 0"), column<&Plot::words, words_of>("words"),
                 column<&Plot::note_length, length_of>("note"));

class ColumnTableTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(execute_script(*c, "CREATE TABLE plots(id, note, depth, rows, kept, words)")); }
  void put(Params values) { ASSERT_TRUE(execute(*c, "INSERT INTO plots VALUES (?1, ?2, ?3, ?4, ?5, ?6)", values)); }
  Result<std::vector<Plot>> plots() { return query_rows(*c, kPlotRow.select("FROM plots ORDER BY id"), {}, kPlotRow); }
  std::unique_ptr<Connection> c = testing::memory_connection();
};

TEST_F(ColumnTableTest, TheSelectListIsTheDeclaredColumnsInOrder) {
  EXPECT_EQ(kPlotRow.list(), "id, note, depth, rows, kept <> 0, words, note");
  EXPECT_EQ(kPlotRow.select("FROM plots"), "SELECT id, note, depth, rows, kept <> 0, words, note FROM plots");
}

TEST_F(ColumnTableTest, ReadsEachColumnIntoItsMember) {
  put({"a", "Reihe 4", 2, 7, 1, "Eiche  Linde"});
  put({"b", std::nullopt, 255, std::nullopt, 0, ""});
  auto got = plots();
  ASSERT_TRUE(got) << got.error().message();
  ASSERT_EQ(got->size(), 2u);
  const Plot& a = (*got)[0];
  EXPECT_EQ(a.id, "a");
  EXPECT_EQ(a.note, "Reihe 4");
  EXPECT_EQ(a.depth, 2);
  EXPECT_EQ(a.rows, 7u);
  EXPECT_TRUE(a.kept);
  EXPECT_EQ(a.words, (std::vector<std::string>{"Eiche", "Linde"}));
  EXPECT_EQ(a.note_length, 7u);
  const Plot& b = (*got)[1];
  EXPECT_EQ(b.note, std::nullopt);
  EXPECT_EQ(b.depth, 255);
  EXPECT_EQ(b.rows, std::nullopt);
  EXPECT_FALSE(b.kept);
  EXPECT_TRUE(b.words.empty());
  EXPECT_EQ(b.note_length, 0u);
}

// A column that does not read fails the row with the error its reader gives,
// naming its place in the list; the first such column is the one reported.
TEST_F(ColumnTableTest, AColumnThatFailsGivesItsOwnError) {
  struct Case {
    const char* label;
    Params values;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"null text",
       {std::nullopt, "x", 1, 1, 1, ""},
       "sqlite: invalid column type NULL at index: 0, name: id (wanted text)"},
      {"too deep", {"a", "x", 256, 1, 1, ""}, "sqlite: integer 256 out of range at index 2"},
      {"negative rows", {"a", "x", 1, -1, 1, ""}, "sqlite: integer -1 out of range at index 3"},
      {"text rows",
       {"a", "x", 1, "7", 1, ""},
       "sqlite: invalid column type TEXT at index: 3, name: rows (wanted integer)"},
      {"number as words",
       {"a", "x", 1, 1, 1, 5},
       "sqlite: invalid column type INTEGER at index: 5, name: words (wanted text)"},
      {"codec refuses", {"a", "", 1, 1, 1, ""}, "encoding: empty note"},
      {"first of two", {"a", "x", 300, 1, 1, 5}, "sqlite: integer 300 out of range at index 2"},
  };
  for (const auto& k : cases) {
    ASSERT_TRUE(execute(*c, "DELETE FROM plots"));
    put(k.values);
    auto got = plots();
    ASSERT_FALSE(got) << k.label;
    EXPECT_EQ(got.error().message(), k.message) << k.label;
  }
}

// A cell of a page: only a row and a column together place it.
struct Seat {
  std::string id;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> cell;
  std::string name;
};

Result<std::optional<std::pair<std::uint32_t, std::uint32_t>>> cell_at(const Row& r, int i) {
  auto row = r.optional_u32(i);
  if (!row) return std::unexpected(std::move(row.error()));
  auto column = r.optional_u32(i + 1);
  if (!column) return std::unexpected(std::move(column.error()));
  if (!*row || !*column) return std::nullopt;
  return std::pair{**row, **column};
}

constexpr auto kSeatRow = column_table(column<&Seat::id>("id"), column_group<&Seat::cell, cell_at>("coalesce(r, 0), c"),
                                       column<&Seat::name>("name"));

TEST(ColumnGroup, ReadsNeighbouringColumnsIntoOneMemberAndTheNextAfterThem) {
  auto c = testing::memory_connection();
  ASSERT_TRUE(execute_script(*c, "CREATE TABLE seats(id, r, c, name)"));
  EXPECT_EQ(kSeatRow.list(), "id, coalesce(r, 0), c, name");
  auto read = [&](Params values) {
    EXPECT_TRUE(execute(*c, "DELETE FROM seats"));
    EXPECT_TRUE(execute(*c, "INSERT INTO seats VALUES (?1, ?2, ?3, ?4)", values));
    return query_row(*c, kSeatRow.select("FROM seats"), {}, kSeatRow);
  };
  auto both = read({"s", 2, 3, "Bank"});
  ASSERT_TRUE(both) << both.error().message();
  EXPECT_EQ(both->cell, (std::pair<std::uint32_t, std::uint32_t>{2, 3}));
  EXPECT_EQ(both->name, "Bank");
  auto row_only = read({"s", 2, std::nullopt, "Bank"});
  ASSERT_TRUE(row_only);
  EXPECT_EQ(row_only->cell, std::nullopt);
  auto bad_name = read({"s", 2, 3, 7});
  ASSERT_FALSE(bad_name);
  EXPECT_EQ(bad_name.error().message(), "sqlite: invalid column type INTEGER at index: 3, name: name (wanted text)");
  auto bad_column = read({"s", 2, -3, "Bank"});
  ASSERT_FALSE(bad_column);
  EXPECT_EQ(bad_column.error().message(), "sqlite: integer -3 out of range at index 2");
}

struct Grave {
  std::string name;
  std::uint32_t depth = 0;
};
struct Place {
  std::string id;
  Grave grave;
  std::string owner;
};

constexpr auto kPlaceRow =
    column_table(column<&Place::id>("id"), column<nested<&Place::grave, &Grave::name>>("name"),
                 column<nested<&Place::grave, &Grave::depth>>("depth"));
constexpr auto kOwnedPlaceRow = kPlaceRow.followed_by(column<&Place::owner>("owner"));

TEST(ColumnTable, NestedMembersAndATableFollowedByMore) {
  auto c = testing::memory_connection();
  ASSERT_TRUE(execute_script(*c, "CREATE TABLE places(id, name, depth, owner)"));
  EXPECT_EQ(kOwnedPlaceRow.list(), "id, name, depth, owner");
  ASSERT_TRUE(execute(*c, "INSERT INTO places VALUES ('p', 'Reihe 4', 2, 'Amt')"));
  auto got = query_row(*c, kOwnedPlaceRow.select("FROM places"), {}, kOwnedPlaceRow);
  ASSERT_TRUE(got) << got.error().message();
  EXPECT_EQ(got->grave.name, "Reihe 4");
  EXPECT_EQ(got->grave.depth, 2u);
  EXPECT_EQ(got->owner, "Amt");
  ASSERT_TRUE(execute(*c, "UPDATE places SET owner = NULL"));
  auto bad = query_row(*c, kOwnedPlaceRow.select("FROM places"), {}, kOwnedPlaceRow);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message(), "sqlite: invalid column type NULL at index: 3, name: owner (wanted text)");
}

}  // namespace
}  // namespace pelora::store
